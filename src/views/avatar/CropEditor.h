#pragma once

#include "views/Dialog.h"

namespace views {

class Button;

/// The full-screen editor that cuts a square avatar out of a photo. Multi-touch is on while it exists.
class CropEditor : public Dialog {
public:
    enum class Event {
        Back,
        Save,  ///< The square is in the document `cropFile()`.
    };

    /// A larger photo takes too much memory to decode.
    static constexpr double mostPixels = 32'000'000;

    CropEditor(std::string photo, Size pixels);
    ~CropEditor() override;

    Signal<Event> dialogEvent;

private:
    void addFrame();
    void addButtons();
    void crop();

    Image* photo_ = nullptr;
    Button* ok_ = nullptr;
    engine::Timer step_;
};

/// The document that holds the last crop: named after the user, if that makes a plain file name.
[[nodiscard]] std::string cropFile();

}  // namespace views
