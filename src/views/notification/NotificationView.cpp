#include "views/notification/NotificationView.h"

#include "core/Global.h"
#include "core/Language.h"
#include "core/util/Dates.h"
#include "views/Controls.h"
#include "views/dialogs/Page.h"

namespace views::notification {
namespace {

constexpr double textInset = 20;
constexpr double rowSpace = 50;  // Beside the text's own height.
constexpr double measuredSize = 11;
constexpr double shownSize = 12;
constexpr double dateY = 14;
constexpr double textTop = 26;

constexpr Color dateColor = Color::hex(0xB3261E);  // Red that reads on the light page.
constexpr Color textColor = Color::hex(0x2B2B2B);
constexpr Color lineColor = palette::black.withAlpha(0.15);

/// Of the texts.
double textWidth()
{
    return WIDTH - 2 * textInset;
}

double heightOf(const std::string& text, double size)
{
    return Text({.text = text, .font = {.size = size}, .box = {textWidth(), 0}}).height();
}

}  // namespace

NotificationView::NotificationView(std::function<void()> onClose)
{
    addPage(*this, std::move(onClose));
    add<Label>({.text = MUI.ADVERTISE_LABEL, .at = {WIDTH / 2, ROW_HEIGHT / 2}, .width = WIDTH - 2 * STANDARD_SIZE});
    reloadData();
}

void NotificationView::reloadData()
{
    const bool inEnglish = core::currentLanguage() == core::Language::English;
    for (const auto& notification : global().message.notification) {
        auto content = inEnglish ? notification.en : notification.vi;
        if (!content.empty())
            entries_.push_back({std::move(content), notification.createdDate});
    }
    auto& list = add<ListView>({.at = {0, ROW_HEIGHT},
                                .size = {WIDTH, HEIGHT - ROW_HEIGHT},
                                .onRowRender = [this](const Row& row) { drawRow(row); }});
    for (const auto& entry : entries_)
        list.insertRow({.height = rowSpace + heightOf(entry.content, measuredSize)});
}

void NotificationView::drawRow(const Row& row) const
{
    const auto& entry = entries_.at(row.index);
    row.group.add<Label>({.text = Util::convertDateTimeHourToString(entry.createdDate),
                          .at = {textInset, dateY},
                          .textFontSize = measuredSize,
                          .textColor = dateColor,
                          .textAlign = Align::Left});
    row.group.add<Text>({.text = entry.content,
                         .at = {textInset, textTop},
                         .font = {.size = shownSize},
                         .color = textColor,
                         .anchor = anchor::TopLeft,
                         .box = {textWidth(), 0}});
    row.group.addRect({WIDTH, 1}, {0, row.size.height}, lineColor, anchor::BottomLeft);
}

}  // namespace views::notification
