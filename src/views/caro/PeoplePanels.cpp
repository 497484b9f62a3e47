/*
 * Shows scrolling lists of players in which the shared base builds the frame and the list, and
 * each derived panel draws its own rows. The list calls back through onRowRender into the virtual
 * drawRow, which reads the panel's stored vector. The vector must therefore be replaced before the
 * rows are. The invite panel also keeps a set of invited rows, which decides both the tint and
 * whether a touch still counts.
 */
#include "views/caro/PeoplePanels.h"

#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/InlineRow.h"
#include "views/SelectableButton.h"
#include "views/widget/Lists.h"

namespace views::caro {
namespace {

constexpr double inset = 5;
constexpr double rowHeight = ROW_HEIGHT;
constexpr double lineOffset = 7;
constexpr double iconSide = 11;
constexpr double fontSize = 11;
constexpr Size inviteAllSize{96, 24};
constexpr Color quiet = Color::hex(0xC9BBA4);
constexpr Color invitation{0, 0, 50.0 / 255};
constexpr Color invitedTint = invitation.withAlpha(125.0 / 255);
constexpr StateColors rowColours{palette::clear, invitation.withAlpha(100.0 / 255)};

}  // namespace

PeoplePanel::PeoplePanel(double right, double top)
    : Group({right - size.width, top}), list_([this]() -> engine::ListView& {
          // Added before the list, so that the list lies over it.
          addImage(getImagePath("bg_viewer.png"), size, {}, anchor::TopLeft).blockTouches();
          const Size listSize{size.width - 2 * inset, size.height - 2 * inset};
          // The callback reaches a pure virtual method, so no row may be rendered while this base
          // constructor runs. The list is left empty here and the derived panels add the rows.
          auto& list = add<ListView>(
              {.at = {inset, inset}, .size = listSize, .hideScrollBar = true, .onRowRender = [this](const Row& row) {
                   drawRow(row);
               }});
          list.setMask(getImagePath("masks/bg_invite_mask.png"), {{}, listSize});
          return list;
      }())
{
}

/// The level and the name over the Ruby; a part that the record lacks is left out.
void PeoplePanel::drawPerson(const Row& row, const protocol::caro::Player& person)
{
    // The two lines sit 7 points either side of the row's middle: at 8 and 22 in a row 30 high.
    auto& upper = row.group.add<InlineRow>(Point{0, row.size.height / 2 - lineOffset});
    if (person.level)
        upper.icon("medal.png", iconSide).text(std::to_string(*person.level) + " ", quiet, fontSize);
    // The name gets the width left after the medal and level, so it has to be added after them.
    upper.text(person.username, palette::white, fontSize, row.size.width - upper.right());
    if (person.money) {
        row.group.add<InlineRow>(Point{0, row.size.height / 2 + lineOffset})
            .icon("ruby.png", iconSide)
            .text(" " + Util::format_num(*person.money), palette::gold, fontSize);
    }
}

ViewerPanel::ViewerPanel(double right, double top, std::vector<protocol::caro::Player> viewers)
    : PeoplePanel(right, top)
{
    // Called from the body, when this class's drawRow is already in place and viewers_ exists.
    update(std::move(viewers));
}

void ViewerPanel::update(std::vector<protocol::caro::Player> viewers)
{
    viewers_ = std::move(viewers);
    setRows(list(), viewers_.size(), {.height = rowHeight});
}

void ViewerPanel::drawRow(const Row& row)
{
    drawPerson(row, viewers_.at(row.index));
}

InvitePanel::InvitePanel(double right, double top) : PeoplePanel(right, top)
{
    onRowRelease(list(), [this](std::size_t index) { touched(index); });
}

void InvitePanel::update(std::vector<protocol::caro::Player> invitees)
{
    invitees_ = std::move(invitees);
    // The marks are row numbers, not users, so they would point at the wrong people once the list
    // changes.
    invited_.clear();
    list().deleteAllRows();
    list().insertRow({.height = rowHeight});
    for (std::size_t i = 0; i < invitees_.size(); ++i)
        list().insertRow({.height = rowHeight, .color = rowColours});
}

void InvitePanel::drawRow(const Row& row)
{
    if (row.index == 0) {
        auto& button = row.group.add<SelectableButton>({.at = {row.size.width / 2, row.size.height / 2},
                                                        .size = inviteAllSize,
                                                        .images = withHighlight("btn_invite_all")});
        button.buttonEvent.listen(button.lifetime(), [this, &button](bool selected) {
            if (!selected)
                return;
            // Resetting makes it work as a push button that can be pressed again. The guard above
            // ignores a report of the deselection.
            button.reset();
            inviteAllEvent.emit();
        });
        return;
    }
    if (invited_.contains(row.index))
        row.group.addRect(row.size, {0, 0}, invitedTint, anchor::TopLeft);
    // Row 0 is the button, so row 1 shows invitees_[0].
    drawPerson(row, invitees_.at(row.index - 1));
}

void InvitePanel::touched(std::size_t index)
{
    // The insert comes last, so only a valid user row is marked; it fails for a row already
    // marked, so each user is invited once per list. Touching row 3 marks 3 and sends the name of
    // invitees_[2].
    if (index == 0 || index > invitees_.size() || !invited_.insert(index).second)
        return;
    // Redraws the row through drawRow, which now finds it in invited_ and adds the tint.
    list().reloadRow(index);
    inviteEvent.emit(invitees_.at(index - 1).username);
}

}  // namespace views::caro
