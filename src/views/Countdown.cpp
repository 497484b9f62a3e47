#include "views/Countdown.h"

#include "views/Controls.h"

#include <algorithm>
#include <array>
#include <span>

namespace views {
namespace {

constexpr Size boxSize{25, 40};
constexpr Size separatorSize{3, 12};
constexpr double boxPitch = 30;
constexpr double fieldPitch = 62;
constexpr double boxY = -10;
constexpr double captionY = 25;
constexpr double digitSize = 33;
constexpr double captionSize = 12;

struct Field {
    std::int64_t value;
    const std::string& caption;
};

}  // namespace

Countdown::Countdown(const Options& options)
    : Group(options.at), left_(std::max(options.seconds, 0s)), captionColor_(options.captionColor)
{
    draw();
    tick_.every(1s, [this] {
        if (left_ == 0s)
            return tick_.stop();
        --left_;
        draw();
    });
}

void Countdown::draw()
{
    const std::array<Field, 4> all{{{left_ / 24h, MUI.TIMER_LABEL_DAY},
                                    {left_ % 24h / 1h, MUI.TIMER_LABEL_HOUR},
                                    {left_ % 1h / 1min, MUI.TIMER_LABEL_MIN},
                                    {left_ % 1min / 1s, MUI.TIMER_LABEL_SECOND}}};
    const auto fields = std::span(all).last(left_ >= 24h ? 4 : left_ >= 1h ? 3 : 2);

    clear();
    double centerX = -fieldPitch * static_cast<double>(fields.size() - 1) / 2;
    for (const auto& field : fields) {
        drawField(centerX, field.value, field.caption);
        if (&field != &fields.back())
            addImage(getImagePath("time_seperator.png"), separatorSize, {centerX + fieldPitch / 2, boxY});
        centerX += fieldPitch;
    }
}

void Countdown::drawField(double centerX, std::int64_t value, const std::string& caption)
{
    const auto drawDigit = [this](double x, std::int64_t digit) {
        addImage(getImagePath("time_box.png"), boxSize, {x, boxY});
        add<Label>(
            {.text = std::to_string(digit), .at = {x, boxY}, .textFontSize = digitSize, .shrinkTo = boxSize.width});
    };
    drawDigit(centerX - boxPitch / 2, value / 10);
    drawDigit(centerX + boxPitch / 2, value % 10);
    add<Label>({.text = caption, .at = {centerX, captionY}, .textFontSize = captionSize, .textColor = captionColor_});
}

}  // namespace views
