#pragma once

#include "views/Dialog.h"

namespace engine {
struct Row;
}

namespace views {

/// Offers to mute a viewer of the table, or to kick them. It closes itself by its close button, and after the VIP
/// offer that it makes to a player who may not kick.
class ViewerInfoDialog : public Dialog {
public:
    struct Options {
        std::string username;
        bool mute = false;      ///< The user has muted this viewer.
        bool isViewer = false;  ///< The user only watches too, and so cannot kick.
    };

    struct Event {
        enum class Type {
            Mute,  ///< Muted or unmuted.
            Kick,
            ShowMainView,  ///< The VIP offer is about to show.
            UpgradeVip,
        };

        Type type;
        std::string username;
    };

    explicit ViewerInfoDialog(Options options);

    Signal<Event> dialogEvent;

private:
    void addRows(const Rect& area, std::size_t count);
    void drawRow(const engine::Row& row) const;
    void kick();
    void suggestVip();
    void report(Event::Type type) const;

    Options viewer_;
};

}  // namespace views
