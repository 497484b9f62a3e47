#pragma once

#include "protocol/Role.h"
#include "views/Kit.h"
#include "views/chinese_chess/RoomEvent.h"

namespace views {
class Button;
}

namespace views::chess {

class SidePanels;

/// The buttons under the board: chat, screen capture, side bets and, for a player, resign.
class BottomStrip : public Group {
public:
    BottomStrip(protocol::Role role, SidePanels& panels, const RoomSignal& events);

    void setNumberBettingViewer(std::size_t count);
    void setBettingDisabled(bool disabled);
    void setResignDisabled(bool disabled);

    /// Puts an animation in place of the capture button.
    void enableUploadingStatus();
    void resetUploadScreenButton();

private:
    Button& addButton(std::string_view picture, double left, std::function<void()> action);
    void askToCapture();

    SidePanels& panels_;
    const RoomSignal& events_;
    Button* captureScreenBtn_ = nullptr;
    Button* bettingViewBtn_ = nullptr;
    Button* resignBtn_ = nullptr;
    Text* numberBettingViewer_ = nullptr;
    Handle<Image> uploadFrame_;
    engine::Timer uploadScreenFrameTimer_;
};

}  // namespace views::chess
