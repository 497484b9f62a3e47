/*
 * Runs the profile panel: a summary column with tab buttons, and the chosen tab's content beside
 * it. reload() redraws the column and selects the current button, which leads to showTab() and
 * fresh content. Server answers arrive in hear(), which applies a profile, reports a change or
 * hands transactions to their tab. A veil over the content holds back touches while an avatar grid
 * is new or transactions load. After close() the panel ignores answers and draws nothing more.
 */
#include "views/user_panel/Profile.h"

#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/util/Account.h"
#include "core/util/Dates.h"
#include "core/util/Money.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/Dialog.h"
#include "views/ProfileAnswers.h"
#include "views/SelectableButton.h"
#include "views/Spinner.h"
#include "views/user_panel/AccountTab.h"
#include "views/user_panel/AvatarTab.h"
#include "views/user_panel/ExperienceTab.h"
#include "views/user_panel/TransactionsTab.h"

#include <algorithm>
#include <array>

namespace views::user_panel {
namespace {

using Constants::GROUP, Constants::TYPE;

/// A new avatar grid takes no touches for this long, so that a stray tap changes nothing.
constexpr auto avatarGuard = 500ms;

constexpr double columnPictureHeight = 570;
constexpr double margin = 10;
constexpr Rect portrait{{margin, margin}, {78, 78}};
constexpr double nameY = 98;
constexpr double moneyY = 113;
constexpr double dateY = 128;
constexpr Size rubySize{9, 8};
constexpr double noteSize = 8;
constexpr Color noteColor{170, 170, 170};
constexpr double tabsTop = 150;
constexpr Size tabSize{103, 36};
constexpr Size warningSize{12, 12};
constexpr double loadingOpacity = 100.0 / 255;
constexpr double spinnerRise = 50;

bool hasEmail()
{
    return !global().user.email.value_or("").empty();
}

void requestProfile()
{
    global().network->httpRequest({GROUP.USER, TYPE.GET_PROFILE, protocol::UserRequest{global().user.username}});
}

// A successful answer with data leads to a new request, and the profile that this brings redraws
// the panel through applyProfile().
void tellOfChange(const protocol::ServerMessage& answer)
{
    announceProfileChange(answer);
    if (answer.succeeded() && answer.hasData())
        requestProfile();
}

void drawSummary(Group& column, const core::User& user)
{
    const auto addLine = [&column](std::string text, Point at, double fontSize, Color color) {
        column.add<Label>({.text = std::move(text),
                           .at = at,
                           .textFontSize = fontSize,
                           .textColor = color,
                           .textAlign = Align::Left,
                           .shrinkTo = columnWidth - at.x - margin / 2});
    };
    const double bottom = TabContent::area().bottom();
    // The picture hangs from the bottom edge: with less than 570 of space its top runs off the
    // screen, with more it is stretched.
    column.addImage(getImagePath("bg_profile_left_menu.png"), {columnWidth, std::max(columnPictureHeight, bottom)},
                    {0, bottom}, anchor::BottomLeft);
    column.add<Avatar>({.id = user.avatar, .at = portrait.center(), .size = portrait.size(), .noTouch = true})
        .setRoundedClip(Rect::around({}, portrait.size()), cornerRadius);
    addLine(user.username, {margin, nameY}, FONT_SIZE, COLOR::WHITE);
    column.addImage(getImagePath("ruby.png"), rubySize, {1.5 * margin, moneyY});
    addLine(Util::format_num(user.money), {2 * margin, moneyY}, noteSize, noteColor);
    addLine(Util::convertDateTimeToString(user.createdAt.value_or("")), {margin, dateY}, noteSize, noteColor);
}

}  // namespace

// A user without an e-mail address starts on the account tab, where the warning is. column_ is
// made before content_, following the order of the members.
Profile::Profile(SendChange sendChange)
    : sendChange_(std::move(sendChange)), currentTab_(hasEmail() ? Tab::Experience : Tab::Account), column_(addGroup()),
      content_(addGroup())
{
    blockTouches();
    // Listening starts before requestProfile(), so that its answer is not missed. Until then
    // reload() shows the stored user.
    global().network->addCallback(lifetime(), [this](const protocol::ServerMessage& message) { hear(message); });
    // The answers to what was asked on a closed socket never come.
    global().notice->addCallback(lifetime(), [this](const core::Notice& notice) {
        if (notice == core::NetworkNotice::CONNECTION_IS_CLOSED)
            transactionAnswersDue_ = 0;
    });
    requestProfile();
    reload();
}

void Profile::reload()
{
    if (isClosed_)
        return;
    column_.clear();
    drawSummary(column_, global().user);
    addTabButtons();
}

void Profile::updateLanguageProfile(core::Language language)
{
    // The language is set first because reload() reads the labels anew. The panel's own notice
    // callback ignores RELOAD_GUI, so it has to be redrawn here.
    Util::setLanguage(language);
    reload();
    global().notice->fire(core::UserNotice::RELOAD_GUI);
}

void Profile::close()
{
    // Makes reload(), showTab() and hear() return at once. The column stays as drawn.
    isClosed_ = true;
    veil_.remove();
    content_.clear();
}

void Profile::addTabButtons()
{
    const std::array tabs{std::pair{Tab::Experience, MUI.EXPERIENCE_LABEL}, std::pair{Tab::Account, MUI.ACCOUNT_LABEL},
                          std::pair{Tab::Avatar, MUI.CHANGE_AVATAR_LABEL},
                          std::pair{Tab::Transactions, MUI.TRADE_MENU_LABEL}};
    auto& buttons = column_.add<RadioButtons>();
    Point at{tabSize.width / 2, tabsTop + tabSize.height / 2};
    for (const auto& [tab, label] : tabs) {
        auto& button = buttons.addChoice({.at = at,
                                          .size = tabSize,
                                          .images = withHighlight("btn_profile_menu"),
                                          .text = label,
                                          .labelAlign = Align::Left},
                                         [this, tab = tab] { showTab(tab); });
        if (tab == Tab::Account && !hasEmail())
            button.addImage(getImagePath("btn_profile_menu_warning.png"), warningSize,
                            {tabSize.width / 2 - warningSize.width, 0});
        at.y += tabSize.height;
    }
    // The tab's number serves as the index of its button, so the array above must follow the enum:
    // Avatar is 2, the third button. This selection is also what draws the tab, through showTab().
    buttons.select(static_cast<std::size_t>(currentTab_));
}

void Profile::showTab(Tab tab)
{
    if (isClosed_)
        return;
    currentTab_ = tab;
    // The veil is not part of content_, so clearing that alone would leave it over the next tab.
    veil_.remove();
    content_.clear();
    switch (tab) {
    case Tab::Experience: content_.add<ExperienceTab>(); break;
    case Tab::Account: showAccount(); break;
    case Tab::Avatar: showAvatars(); break;
    case Tab::Transactions: showTransactions(); break;
    }
}

void Profile::showAccount()
{
    content_.add<AccountTab>().accountEvent.listen(lifetime(),
                                                   [this](ProfileEvent event) { profileEvent.emit(event); });
}

void Profile::showAvatars()
{
    content_.add<AvatarTab>().avatarEvent.listen(lifetime(), [this](const std::string& id) {
        if (id != global().user.avatar)
            updateUserProfile({.avatar = id});
    });
    // The timer is bound to the lifetime of the veil. If the user changes tab sooner, it ends with
    // that veil and cannot remove a later one.
    engine::after(avatarGuard, raiseVeil(0).lifetime(), [this] { veil_.remove(); });
}

void Profile::showTransactions()
{
    auto& tab = content_.add<TransactionsTab>(transactionAnswersDue_);
    transactions_ = tab;
    // Listening comes before open(), so that no event from it is lost. Finish lowers the veil; any
    // other event raises it and asks for transactions through profileEvent.
    tab.tradeEvent.listen(lifetime(), [this](TradeEvent event) {
        if (event == TradeEvent::Finish)
            return veil_.remove();
        const Rect area = TabContent::area();
        raiseVeil(loadingOpacity)
            .add<Spinner>({.at = {area.center().x, area.bottom() - spinnerRise},
                           .side = 12,
                           .degreesPerFrame = -25,
                           .picture = "ico_loading.png"});
        profileEvent.emit(ProfileEvent::GetTransaction);
    });
    tab.open();
}

// Keeps one veil at a time by removing the old one first. The returned group lasts until the next
// veil or change of tab.
Group& Profile::raiseVeil(double opacity)
{
    veil_.remove();
    veil_ = addGroup();
    addDim(*veil_, opacity);
    return *veil_;
}

void Profile::hear(const protocol::ServerMessage& message)
{
    if (isClosed_ || message.group != GROUP.USER)
        return;
    if (message.type == TYPE.GET_PROFILE && message.hasData()) {
        applyProfile(message.dataAs<protocol::Profile>());
    } else if (message.type == TYPE.UPDATE_PROFILE) {
        tellOfChange(message);
    } else if (message.type == TYPE.GET_TRANSACTION && transactions_) {
        // A failure is passed on as nullopt, which differs from an empty list.
        transactions_->takeAnswer(
            message.succeeded() ? std::optional(message.dataAs<std::vector<protocol::Transaction>>()) : std::nullopt);
    }
}

void Profile::applyProfile(const protocol::Profile& profile)
{
    // Stored first, since reload() and hasEmail() read the global user.
    Util::setProfile(profile);
    reload();
    // Emitted for any profile that has an address, even an unchanged one.
    if (hasEmail())
        profileEvent.emit(ProfileEvent::EmailChanged);
}

}  // namespace views::user_panel
