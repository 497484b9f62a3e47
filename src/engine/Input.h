#pragma once

#include "engine/DisplayObject.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

class Runtime;
class TextField;

/// Routes fingers, the wheel and keys. The window feeds it, and so does the driver of the tests.
class Input {
public:
    explicit Input(Runtime& runtime) : runtime_(runtime) {}

    /// What no display object took.
    base::Signal<Touch> touch;
    base::Signal<Tap> tap;

    /// Without multi-touch, a finger that comes down while another is down is ignored.
    void setMultitouch(bool enabled) { multitouch_ = enabled; }
    [[nodiscard]] bool isMultitouch() const { return multitouch_; }

    /// The text field that has the keyboard, if any.
    [[nodiscard]] TextField* keyboardFocus() const;

    /// Gives the keyboard to a field, or with nullptr takes it away.
    void setKeyboardFocus(TextField* field);

    /// Places are in stage coordinates.
    void feedTouch(TouchPhase phase, Point position, int id = 0);
    void feedWheel(Point position, Point distance);
    void feedKey(Key key);

private:
    friend class DisplayObject;
    using Targets = std::vector<base::Handle<DisplayObject>>;

    struct Finger {
        Touch last;
        std::optional<base::Handle<DisplayObject>> holder;  ///< Set but empty once the holder was removed.
        bool mayTap = true;
    };

    static bool collect(DisplayObject& object, Point inParent, Targets& targets);
    [[nodiscard]] Targets targetsAt(Point position) const;
    [[nodiscard]] Targets tapTargets(const Finger& finger) const;
    void begin(const Touch& began);
    void carryOn(const Touch& next);
    [[nodiscard]] static Group* interceptor(const DisplayObject& object, const Touch& next);
    void deliver(const Touch& next);
    void deliverTap(const Targets& targets, const Touch& ended, bool held);
    void giveFocus(int id, DisplayObject& object);

    Runtime& runtime_;
    std::map<int, Finger> fingers_;
    std::optional<Touch> lastTap_;
    base::Handle<TextField> keyboardFocus_;
    bool multitouch_ = false;
};

}  // namespace engine
