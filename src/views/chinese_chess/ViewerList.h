#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/RoomEvent.h"
#include "views/chinese_chess/Table.h"

#include <set>

namespace engine {
class ListView;
struct Row;
}  // namespace engine

namespace views::chess {

class SidePanels;

/// The lower part of the left panel: the viewers, whom anyone may mute and a player may remove.
class ViewerList : public Group {
public:
    /// The dialog about a viewer opens in `dialogLayer`.
    ViewerList(double top, Group& dialogLayer, SidePanels& panels, const RoomSignal& events);

    void updateViewers(std::size_t count);

    /// A viewer stays muted until a list comes that lacks him.
    void updateViewersList(std::vector<Player> viewers);

    [[nodiscard]] bool isBannedViewer(const std::string& username) const { return muted_.contains(username); }

private:
    void drawRow(const engine::Row& row) const;
    void openDialog(const Player& viewer);
    void toggleMute(const std::string& username);
    [[nodiscard]] bool isListed(const std::string& username) const;

    Group& dialogLayer_;
    SidePanels& panels_;
    const RoomSignal& events_;
    std::vector<Player> viewers_;
    std::set<std::string> muted_;
    Text& count_;
    engine::ListView& tableView_;
    Handle<DisplayObject> dialog_;
};

}  // namespace views::chess
