/*
 * Lays the page out from top to bottom in the constructor: header, pairs of label and value, then
 * buttons. addFacts() returns the height at which the pairs end and addActions() starts there, so
 * a further pair moves the buttons down by itself. The page covers the screen and takes the
 * touches on it.
 */
#include "views/home/AboutPanel.h"

#include "core/Global.h"
#include "core/util/Device.h"
#include "platform/Social.h"
#include "views/Controls.h"

namespace views {
namespace {

constexpr Color ground{0.92, 0.92, 0.92};
constexpr double headerHeight = 44;
constexpr Size logoSize{43, 32};
constexpr double margin = 12;
constexpr double linePitch = 17;
constexpr double factPitch = 50;
constexpr Size actionSize{160, 30};

}  // namespace

AboutPanel::AboutPanel()
{
    addRect({WIDTH, HEIGHT}, screenCenter(), ground);
    addHeader();
    // The six pairs start at 44 + 24 = 68 and end at 68 + 6 * 50 = 368, where the first button
    // begins.
    addActions(addFacts(headerHeight + 2 * margin));
    blockTouches();
}

void AboutPanel::addHeader()
{
    addImage(getImagePath("logo.png"), logoSize, {WIDTH / 2, headerHeight / 2});
    addRect({WIDTH, 1}, {WIDTH / 2, headerHeight}, palette::black.withAlpha(0.2));
    add<Button>({.at = {headerHeight / 2, headerHeight / 2},
                 .images = withHighlight("btn_left_arrow"),
                 .onRelease = [this] { close(); }});
}

/// Returns where they end.
double AboutPanel::addFacts(double top)
{
    using Constants::GAME_URL;
    // A latest version that is not known leaves its value blank, but the label keeps its place.
    const std::pair<std::string, std::string> facts[] = {
        {MUI.CURRENT_CLIENT_VERSION_LABEL, Constants::VERSION},
        {MUI.LATEST_CLIENT_VERSION_LABEL, global().cookies.latestVersion.value_or("")},
        {MUI.HOME_PAGE_LABEL, GAME_URL},
        {MUI.SUPPORTED_EMAIL_LABEL, Constants::EMAIL_SUPPORT},
        {MUI.CREDIT_SOUNDS_MUSICS_LABEL, GAME_URL},
        {MUI.PRIVACY_POLICY_LABEL, GAME_URL + "/#privacy_policy"},
    };
    // A text too long for the page is shrunk to fit between the margins.
    const auto addLine = [this](const std::string& text, double y, bool bold) {
        add<Label>({.text = text,
                    .at = {WIDTH / 2, y},
                    .textColor = COLOR::BLACK,
                    .bold = bold,
                    .shrinkTo = WIDTH - 2 * margin});
    };
    for (const auto& [label, value] : facts) {
        addLine(label, top, true);
        addLine(value, top + linePitch, false);
        top += factPitch;
    }
    return top;
}

void AboutPanel::addActions(double top)
{
    // Captures top by reference, so each button moves the next one down by 30 + 12 = 42.
    const auto addAction = [&](std::string text, std::function<void()> action) {
        add<Button>({.at = {WIDTH / 2, top + actionSize.height / 2},
                     .size = actionSize,
                     .images = withHighlight("btn_orange"),
                     .text = std::move(text),
                     .onRelease = std::move(action)});
        top += actionSize.height + margin;
    };
    addAction(MUI.RATE_IT_LABEL + " " + Constants::APP_NAME, [] { Util::openRating(); });
    addAction(MUI.INVITE_FRIEND_LABEL, [this] { inviteFriends(); });
}

void AboutPanel::inviteFriends()
{
    // Receives the outcome of the sign-in; without a token nothing is shown. It uses nothing of
    // the panel.
    const auto onSignIn = [](const std::optional<std::string>& token) {
        if (token)
            global().platform.social.showRequestDialog(MUI.FACEBOOK_INVITE_MESSAGE, {}, {});
    };
    global().platform.social.login({lifetime(), onSignIn});
}

}  // namespace views
