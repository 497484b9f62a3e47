/*
 * Gathers prices, text-message offers, switches and limits into one Environment, whose fields()
 * leads a visitor on to the smaller records. Most of Environment's members are optional, so a
 * reader has to settle what an unset one means before using its value.
 */
#pragma once

#include "protocol/GameSettings.h"
#include "protocol/VipAccount.h"

namespace protocol {

// Pairs an amount in vnd with an amount of Ruby. vnd has 64 bits, so a sum above 2,147,483,647
// still fits.
struct PriceRow {
    std::int64_t vnd = 0;
    Money ruby = 0;

    void fields(auto& field)
    {
        field("vnd", vnd);
        field("ruby", ruby);
    }
};

struct StorePack {
    std::string productId;
    Money ruby = 0;

    void fields(auto& field)
    {
        field("productId", productId);
        field("ruby", ruby);
    }
};

struct RubyRates {
    std::vector<PriceRow> card;
    // Unlike card and store, this can tell no list at all (unset) from a list without rows
    // (empty), so check it before walking the rows.
    std::optional<std::vector<PriceRow>> bank;
    std::vector<StorePack> store;

    void fields(auto& field)
    {
        field("card", card);
        field("bank", bank);
        // The JSON name differs from the member's; changing it to match would stop the two from
        // meeting.
        field("IPA", store);
    }
};

struct SmsOffer {
    std::string number;
    std::string command;
    Bilingual textLabel;
    Bilingual buttonLabel;

    void fields(auto& field)
    {
        field("number", number);
        field("command", command);
        field("textLabel", textLabel);
        field("buttonLabel", buttonLabel);
    }
};

struct SmsConfig {
    // Each offer can be unset by itself, so the presence of one says nothing of the other.
    std::optional<SmsOffer> item10;
    std::optional<SmsOffer> item15;

    void fields(auto& field)
    {
        field("item10", item10);
        field("item15", item15);
    }
};

struct UiConfig {
    std::optional<Bilingual> loginUsingFacebookReason;

    void fields(auto& field) { field("LOGIN_USING_FACEBOOK_REASON", loginUsingFacebookReason); }
};

/// The data of a GET_ENVIRONMENT answer.
struct Environment {
    std::optional<std::vector<GameTimes>> settings;
    std::optional<Money>
        checkUserMoneyToShowVungLeReward;  ///< The balance below which the lobby offers a rewarded video.
    // Each element may have its reason unset, so the first one need not be the one that holds a
    // text.
    std::vector<UiConfig> uiConfig;
    std::optional<int> countryCode;
    std::optional<RubyRates> rubyRates;
    std::optional<SmsConfig> smsConfig;
    std::optional<int> maximumInvitationPerDay;
    std::optional<bool> isExcludeOldInvitation;
    std::optional<Money> vungleReward;
    std::optional<VipAccount> vipAccount;
    // An optional that holds false is itself true in a condition, so presence and value need
    // separate tests.
    std::optional<bool> isActiveAdmob;
    std::optional<bool> isActiveSwitchRole;
    std::optional<bool> isBettingViewer;

    void fields(auto& field)
    {
        field("settings", settings);
        // Has a capital L here, unlike vungleReward below. JSON names are case-sensitive, so
        // neither can be respelled to suit the other.
        field("checkUserMoneyToShowVungLeReward", checkUserMoneyToShowVungLeReward);
        field("uiConfig", uiConfig);
        field("countryCode", countryCode);
        field("rubyRates", rubyRates);
        field("smsConfig", smsConfig);
        field("maximumInvitationPerDay", maximumInvitationPerDay);
        field("isExcludeOldInvitation", isExcludeOldInvitation);
        field("vungleReward", vungleReward);
        field("vipAccount", vipAccount);
        field("isActiveAdmob", isActiveAdmob);
        field("isActiveSwitchRole", isActiveSwitchRole);
        field("isBettingViewer", isBettingViewer);
    }
};

}  // namespace protocol
