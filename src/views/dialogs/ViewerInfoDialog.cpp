/*
 * Shows the viewer's name above one or two action rows, with a close button below. A released row
 * either flips the mute flag and redraws, or goes through kick, which reports the kick or makes
 * the VIP offer. Outcomes leave through report, which adds the viewer's name. Neither muting nor a
 * reported kick closes the dialog here, so that is up to the listener.
 */
#include "views/dialogs/ViewerInfoDialog.h"

#include "core/Global.h"
#include "core/util/Account.h"
#include "views/Controls.h"
#include "views/dialogs/LabelColors.h"
#include "views/dialogs/SuggestUpgradeVipDialog.h"
#include "views/widget/Lists.h"

namespace views {
namespace {

constexpr std::size_t muteRow = 0;
constexpr double rowHeight = 48;
constexpr double iconX = 30;
constexpr double textX = 56;
constexpr Size vipBadgeSize{24, 14};
constexpr double vipBadgeGap = 6;
constexpr Color boxColor{0.92, 0.92, 0.92};

}  // namespace

ViewerInfoDialog::ViewerInfoDialog(Options options) : viewer_(std::move(options))
{
    // The mute row comes first in both cases, so dropping the kick row for a user who only watches
    // leaves muteRow valid.
    const std::size_t rowCount = viewer_.isViewer ? 1 : 2;
    // The rows are centred and the title and close button hang on their edges: two rows take 96,
    // from 48 above the middle to 48 below.
    const Rect rows = Rect::around(screenCenter(), {WIDTH, static_cast<double>(rowCount) * rowHeight});
    addDim(*this);

    const Point titleAt{WIDTH / 2, rows.y - ACTION_BAR_HEIGHT / 2};
    addRect({WIDTH, ACTION_BAR_HEIGHT}, titleAt, palette::panel);
    add<Label>({.text = viewer_.username, .at = titleAt, .width = WIDTH - STANDARD_SIZE});
    addRows(rows, rowCount);
    add<Button>({.at = {WIDTH / 2, rows.bottom() + ROW_HEIGHT / 2},
                 .size = {WIDTH, ROW_HEIGHT},
                 .images = withHighlight("btn_grey"),
                 .text = MUI.CLOSE_BUTTON_LABEL,
                 .textColor = lightGreyLabel,
                 .onRelease = [this] { close(); }});
}

void ViewerInfoDialog::addRows(const Rect& area, std::size_t count)
{
    auto& list = add<ListView>({.at = area.corner(),
                                .size = area.size(),
                                .background = boxColor,
                                .isLocked = true,
                                .onRowRender = [this](const Row& row) { drawRow(row); }});
    setRows(list, count, {.height = rowHeight, .color = {palette::white, COLOR::ORANGE}, .lineColor = boxColor});
    onRowRelease(list, [this, &list](std::size_t index) {
        if (index != muteRow) {
            kick();
            return;
        }
        // The flag has to flip before the reload, because drawRow picks the icon from it. The same
        // Mute event goes out for both directions and doesn't carry the new state.
        viewer_.mute = !viewer_.mute;
        list.reloadData();
        report(Event::Type::Mute);
    });
}

void ViewerInfoDialog::drawRow(const Row& row) const
{
    const bool isMute = row.index == muteRow;
    const char* muteIcon = viewer_.mute ? "icon_muted.png" : "icon_mute.png";
    const double y = row.size.height / 2;
    row.group.addImage(getImagePath(isMute ? muteIcon : "icon_kickout.png"), {STANDARD_SIZE, STANDARD_SIZE},
                       {iconX, y});
    const auto& label = row.group.add<Label>({.text = isMute ? MUI.MUTE : MUI.KICK,
                                              .at = {textX, y},
                                              .textColor = COLOR::DARK_GRAY,
                                              .textAlign = Align::Left});
    // Placed from the label's right end, so the badge follows the caption whatever its length.
    if (!isMute && global().user.vipAccount)
        row.group.addImage(getImagePath("icon_vip.png"), vipBadgeSize, {label.right() + vipBadgeGap, y},
                           anchor::CenterLeft);
}

void ViewerInfoDialog::kick()
{
    // The feature is checked only for a user with vipAccount set; without it the kick is reported
    // straight away.
    if (!global().user.vipAccount || Util::isActiveFeature(GAME_DATA.KICK_VIEWER))
        report(Event::Type::Kick);
    else
        suggestVip();
}

void ViewerInfoDialog::suggestVip()
{
    // Goes out before the offer is added, so listeners can make the main view visible first.
    report(Event::Type::ShowMainView);
    // The offer is a child of this dialog, and any answer to it closes this dialog as well. An
    // upgrade is reported before that, while the dialog is still open.
    add<SuggestUpgradeVipDialog>().dialogEvent.listen(lifetime(), [this](RoomEntryDialog::Event event) {
        if (event == RoomEntryDialog::Event::UpgradeVip)
            report(Event::Type::UpgradeVip);
        close();
    });
}

void ViewerInfoDialog::report(Event::Type type) const
{
    dialogEvent.emit({type, viewer_.username});
}

}  // namespace views
