/*
 * Lists the user's settings in four rows, each with a button that emits the event of its section.
 * sectionsOf() first turns the user into titles, values, heights and warnings; the constructor
 * keeps that snapshot and inserts a row for each section. The list then calls back with a row
 * index to draw the heading, the value boxes and the warning. That index is all that ties a row to
 * its section, so both must stay in the same order.
 */
#include "views/user_panel/AccountTab.h"

#include "base/Lookup.h"
#include "core/Global.h"
#include "core/util/Account.h"
#include "views/Controls.h"
#include "views/TextField.h"
#include "views/widget/Lists.h"

#include <algorithm>

namespace views::user_panel {
namespace {

constexpr double listWidth = 240;
constexpr double plainHeight = 70;
constexpr double warnedHeight = 110;
// Seven boxes have to fit: the last is centred at 50 + 6 * 30 = 230 and ends at 242.5.
constexpr double detailsHeight = 260;
constexpr Color lineColor{38, 38, 38};
constexpr Point titleAt{15, 15};
constexpr Size buttonSize{50, 20};
constexpr double buttonInset = 50;
constexpr Size boxSize{200, 25};
constexpr double firstBoxY = 50;
constexpr double boxPitch = 30;
constexpr double boxPadding = 10;
constexpr double warningGap = 20;
constexpr int male = 1;
// A birthday with this text counts as absent and shows the placeholder.
constexpr std::string_view noBirthday = "00-00-00";

struct Value {
    std::string text;
    bool isGrey = false;
};

struct Section {
    std::string title;
    ProfileEvent change;
    double height;
    std::vector<Value> values;
    std::string warning;
};

std::string languageName()
{
    using enum core::Language;
    return base::lookUp<std::string>(core::currentLanguage(),
                                     {{Vietnamese, MUI.VIETNAMESE_LABEL}, {Chinese, MUI.CHINESE_LABEL}})
        .value_or(MUI.ENGLISH_LABEL);
}

// An unverified address decides first, even if the user also has an e-mail address: an empty one
// gives no warning, any other is named in the text. Without one, the warning goes to a user who
// has no e-mail address.
std::string emailWarning(const core::User& user)
{
    if (!user.unverifiedEmail)
        return user.email ? "" : MUI.UNVERIFIED_ACCOUNT_WARNING_LABEL;
    if (user.unverifiedEmail->empty())
        return "";
    return MUI.CHECK_LABEL + " " + *user.unverifiedEmail + " " + MUI.TO_VERIFY_ACCOUNT_LABEL;
}

Value valueOr(const std::optional<std::string>& value, const std::string& placeholder)
{
    // An empty string is a value here and shows as an empty box; filledOr() puts the placeholder
    // there instead.
    return {value.value_or(placeholder), !value};
}

Value filledOr(const std::optional<std::string>& value, const std::string& placeholder)
{
    return value == "" ? Value{placeholder} : valueOr(value, placeholder);
}

// An absent value arrives as 0 and gets the grey placeholder. 1 is male, and any other positive
// number gives the female label.
Value genderOf(int sex)
{
    if (sex <= 0)
        return {MUI.GENDER_LABEL, true};
    return {sex == male ? MUI.MALE_LABEL : MUI.FEMALE_LABEL};
}

Value cityOf(const base::Json& city)
{
    const auto number = base::fromJson<std::optional<int>>(city);
    // An empty optional is not greater than 0, so the number is read only when there is one.
    if (number > 0)
        return {Util::getCityAndProvine(*number)};
    return {MUI.CITY_LABEL, city.isNull() || number == 0};
}

std::vector<Value> personalDetails(const core::User& user)
{
    return {valueOr(user.fullname, MUI.FULL_NAME_LABEL),
            genderOf(user.sex.value_or(0)),
            valueOr(user.birthday == noBirthday ? std::nullopt : user.birthday, MUI.BIRTHDAY_LABEL),
            cityOf(user.city),
            filledOr(user.address, MUI.ADDRESS_LABEL),
            filledOr(user.userId, MUI.USER_ID_LABEL),
            filledOr(user.phone, MUI.PHONE_LABEL)};
}

std::vector<Section> sectionsOf(const core::User& user)
{
    using enum ProfileEvent;
    // The warning also decides the height: it is centred at 62.5 + 20 = 82.5, below the end of a
    // plain row of 70.
    const auto warning = emailWarning(user);
    return {{MUI.LANGUAGE_LABEL, ChangeLanguage, plainHeight, {{languageName()}}},
            {MUI.EMAIL_LABEL,
             ChangeEmail,
             warning.empty() ? plainHeight : warnedHeight,
             {{user.email.value_or("")}},
             warning},
            {MUI.PASSWORD_LABEL, ChangePassword, plainHeight, {{"******"}}},
            {MUI.USER_INFOMATION_LABEL, ChangeUserInfo, detailsHeight, personalDetails(user)}};
}

Rect boxAt(std::size_t line)
{
    return Rect::around({TabContent::area().width / 2, firstBoxY + boxPitch * static_cast<double>(line)}, boxSize);
}

void drawHeading(Group& row, const std::string& title, std::function<void()> onChange)
{
    const auto images = withHighlight("btn_payment");
    auto& button = row.add<Button>({.at = {boxAt(0).right() - buttonInset, titleAt.y + 2},
                                    .size = buttonSize,
                                    .images = {images.over, images.normal},
                                    .text = MUI.CHANGE_TITLE,
                                    .fontSize = 11,
                                    .onRelease = std::move(onChange)});
    button.setRoundedClip(Rect::around({}, buttonSize), cornerRadius);
    // button.x() is the button's centre, so half its width comes off as well: the title shrinks to
    // end 5 before the button.
    row.add<Label>({.text = title,
                    .at = titleAt,
                    .textFontSize = 14,
                    .textColor = COLOR::YELLOW,
                    .textAlign = Align::Left,
                    .shrinkTo = button.x() - buttonSize.width / 2 - titleAt.x - boxPadding / 2});
}

void drawValue(Group& row, const Rect& box, const Value& value)
{
    row.addImage(getImagePath("textfiled.png"), box.size(), box.center());
    row.add<Label>({.text = value.text,
                    .at = {box.x + boxPadding, box.center().y},
                    .width = box.width - 2 * boxPadding,
                    .textFontSize = 12,
                    .textColor = value.isGrey ? COLOR::GRAY : COLOR::BLACK,
                    .textAlign = Align::Left});
}

void drawWarning(Group& row, const std::string& warning)
{
    row.add<Text>({.text = warning,
                   .at = {titleAt.x, boxAt(0).bottom() + warningGap},
                   .font = {.size = 9},
                   .color = COLOR::RED,
                   .anchor = anchor::CenterLeft,
                   .box = {boxAt(0).right() - titleAt.x, 0}});
}

}  // namespace

AccountTab::AccountTab()
{
    // The callback outlives this constructor and so holds its own copy of the sections. Later
    // changes to the user show only in a newly made tab.
    const auto sections = sectionsOf(global().user);
    const auto draw = [this, sections](const Row& row) {
        const Section& section = sections[row.index];
        drawHeading(row.group, section.title, [this, change = section.change] { accountEvent.emit(change); });
        for (std::size_t line = 0; line < section.values.size(); ++line)
            drawValue(row.group, boxAt(line), section.values[line]);
        if (!section.warning.empty())
            drawWarning(row.group, section.warning);
    };

    auto& list = add<ListView>({.size = {std::max(listWidth, area().width), area().height}, .onRowRender = draw});
    for (const Section& section : sections)
        list.insertRow({.height = section.height, .lineColor = lineColor});
    list.touched.listen(lifetime(), [](const Touch& step) {
        if (step.ended())
            hideKeyboard();
    });
}

}  // namespace views::user_panel
