#pragma once

#include "platform/Photos.h"
#include "views/Kit.h"

namespace views {

/// The page on which the user chooses a built-in avatar or an uploaded picture, or starts another upload.
class AvatarView : public Group {
public:
    enum class Event {
        Back,
        Save,  ///< The user is leaving with a `selection` that differs from the user record's avatar.
        UpgradeVip,
        Upload,  ///< A picture is ready in the document `cropFile()`.
    };

    AvatarView();

    Signal<Event> dialogEvent;

    [[nodiscard]] const std::string& selection() const { return selection_; }

private:
    using Source = platform::Photos::Source;

    struct Item {
        std::string id;
        DisplayObject* picture;
        Rectangle* frame;
    };

    /// Gives the middle of the row in which a further avatar would stand.
    double addBuiltInAvatars(Group& page);
    void addOwnPictures(Group& page, double titleY);
    void addSourceButtons(Group& page, double ruleY);
    void addItem(Group& page, const std::string& id, Point at, Size size, Size frameSize);
    void select(std::string id);

    void startUpload(Source source);
    void suggestUpgradeVip();
    void createEditImageDialog(const std::string& photo);

    std::vector<Item> items_;
    std::string selection_;
    engine::Timer pickerDelay_;
};

}  // namespace views
