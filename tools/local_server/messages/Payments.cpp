#include "local_server/Features.h"
#include "local_server/Ledger.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"
#include "protocol/Purchases.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace local_server {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

/// A telephone company takes its time to judge a card.
constexpr Duration judgingTime = 3s;

constexpr std::string_view goodPromotionCode = "VELMAR10";
constexpr double promotionBonus = 0.1;

/// Plain HTTP of a development run reaches this server's web port.
constexpr std::string_view bankSite = "http://web.velmarind.example";
constexpr std::string_view bankPath = "/sandbox/bank/";

/// The cards that the make-believe gateway knows. Any other is refused as incorrect.
struct TestCard {
    std::string_view code;
    std::int64_t vnd = 0;          ///< Credited once judged; 0 for a card that never is.
    std::optional<Error> refusal;  ///< The gateway's verdict, sent once judged.
};

std::vector<TestCard> testCards()
{
    return {
        {"111122223333", 100'000, {}},
        {"111122224444", 20'000, {}},
        {"999988887777", 0, {}},
        {"000000000001", 0, ERROR.INCORRECT_CARD_DATA},
        {"000000000002", 0, ERROR.PAYMENT_FAILURE},
        {"000000000003", 0, ERROR.TELCO_GATEWAY_UNAVAILABLE},
        {"000000000004", 0, ERROR.BANK_PAYMENT_DISABLED},
        {"000000000005", 0, ERROR.VALIDATION_FAILED},
    };
}

struct Transfer {
    std::string username;
    std::int64_t vnd = 0;
    Money ruby = 0;

    void fields(auto& field)
    {
        field("username", username);
        field("vnd", vnd);
        field("ruby", ruby);
    }
};

/// A card that the gateway is judging, with its verdict: the card's number and serial are not kept.
struct CardOnTrial {
    int id = 0;
    std::string username;
    std::string vendor;
    std::int64_t vnd = 0;  ///< Credited once judged; 0 for a card that never is, or is refused.
    std::optional<Error> refusal;
    double bonus = 0;
    Duration due{};  ///< Since the epoch.

    void fields(auto& field)
    {
        field("id", id);
        field("username", username);
        field("vendor", vendor);
        field("vnd", vnd);
        field("refusal", refusal);
        field("bonus", bonus);
        field("due", due);
    }
};

/// The transfers that wait to be paid on their page, and the cards that wait for their verdict. Both are kept, so
/// that what was confirmed before a restart is paid after it.
struct Checkout {
    static constexpr std::string_view savedAs = "checkout";

    std::map<int, Transfer> transfers;
    int nextTransfer = 1;
    std::vector<CardOnTrial> cards;
    int lastCard = 0;

    void fields(auto& field)
    {
        field("transfers", transfers);
        field("nextTransfer", nextTransfer);
        field("cards", cards);
        field("lastCard", lastCard);
    }
};

bool isVendor(std::string_view vendor)
{
    constexpr std::array vendors{"viettel", "mobifone", "vinaphone", "fpt", "mega"};
    return std::ranges::count(vendors, vendor) > 0;
}

/// Nothing when the code is bad; 0 when there is none.
std::optional<double> bonusOf(const std::optional<std::string>& code)
{
    if (!code)
        return 0.0;
    if (*code == goodPromotionCode)
        return promotionBonus;
    return std::nullopt;
}

std::optional<Money> rubyFor(const std::vector<PriceRow>& rows, std::int64_t vnd)
{
    const auto row = std::ranges::find(rows, vnd, &PriceRow::vnd);
    return row == rows.end() ? std::nullopt : std::optional(row->ruby);
}

const RubyRates& rates(Server& server)
{
    return server.state<Offer>().environment.rubyRates.value();
}

std::vector<PriceRow> bankRows(Server& server)
{
    const auto& all = rates(server);
    if (all.bank)
        return *all.bank;
    return {all.card.begin() + std::min<std::ptrdiff_t>(1, std::ssize(all.card)), all.card.end()};
}

Money withBonus(Money ruby, double bonus)
{
    return ruby + std::llround(static_cast<double>(ruby) * bonus);
}

/// The gateway's verdict on a card: refused as incorrect unless it is a test card.
CardOnTrial trialOf(const std::string& username, const CardPurchase& purchase, double bonus)
{
    const auto cards = testCards();
    const auto card = std::ranges::find(cards, purchase.code, &TestCard::code);
    CardOnTrial trial{.username = username, .vendor = purchase.vendor, .bonus = bonus};
    if (card == cards.end())
        trial.refusal = ERROR.INCORRECT_CARD_DATA;
    else if (card->refusal)
        trial.refusal = card->refusal;
    else
        trial.vnd = card->vnd;
    return trial;
}

void judgeCard(Server& server, const CardOnTrial& card)
{
    if (card.refusal) {
        ServerMessage verdict{GROUP.USER, TYPE.PURCHASE_RUBY_CARD, CODE.FAILED_REQUEST};
        verdict.error = Failure{*card.refusal};
        return tellOwner(server, card.username, verdict);
    }
    auto* account = server.accounts().find(card.username);
    const auto ruby = rubyFor(rates(server).card, card.vnd);
    if (card.vnd == 0 || !account || !ruby)
        return;
    adjustMoney(server, *account, withBonus(*ruby, card.bonus), GAME_DATA.CARD,
                {.amount = static_cast<double>(card.vnd),
                 .currency = "đ",
                 .cardVendor = card.vendor,
                 .bonusPercent = card.bonus * 100});
}

/// Judges the card when it falls due, once.
void awaitVerdict(Server& server, const CardOnTrial& card)
{
    const auto delay = std::max(Duration::zero(), Time(card.due) - server.now());
    server.schedule().after(server.lifetime(), delay, [&server, id = card.id] {
        auto& cards = server.state<Checkout>().cards;
        const auto found = std::ranges::find(cards, id, &CardOnTrial::id);
        if (found == cards.end())
            return;
        const auto card = *found;
        cards.erase(found);
        judgeCard(server, card);
    });
}

/// Accepted cards are answered at once and credited later; refused ones are answered when judged.
void purchaseByCard(const Request& request)
{
    auto purchase = request.dataAs<CardPurchase>();
    if (!request.server.state<Offer>().payment)
        return request.fail(ERROR.PAYMENT_FAILURE);
    if (!isVendor(purchase.vendor) || purchase.code.empty() || purchase.serial.empty())
        return request.fail(ERROR.INCORRECT_CARD_DATA);
    const auto bonus = bonusOf(purchase.bonusCode);
    if (!bonus)
        return request.fail(ERROR.INVALID_PROMOTION_CODE);

    auto& checkout = request.server.state<Checkout>();
    auto& card = checkout.cards.emplace_back(trialOf(request.user().username, purchase, *bonus));
    card.id = ++checkout.lastCard;
    card.due = (request.server.now() + judgingTime).time_since_epoch();
    awaitVerdict(request.server, card);
    if (!card.refusal)
        request.succeed();
}

/// The client's report of a card whose Ruby has not come. Only the developer hears of it.
void warnOfCard(const Request& request)
{
    request.server.log(fmt::format("{} says that a {} card brought no Ruby", request.user().username,
                                   request.dataAs<CardPurchase>().vendor));
}

void purchaseByBank(const Request& request)
{
    auto& server = request.server;
    const auto purchase = request.dataAs<BankPurchase>();
    if (!server.state<Offer>().payment || !server.state<Offer>().bank)
        return request.fail(ERROR.BANK_PAYMENT_DISABLED);
    const auto bonus = bonusOf(purchase.bonusCode);
    if (!bonus)
        return request.fail(ERROR.INVALID_PROMOTION_CODE);

    std::int64_t vnd = 0;
    const auto* end = purchase.amount.data() + purchase.amount.size();
    const auto [stop, error] = std::from_chars(purchase.amount.data(), end, vnd);
    const auto ruby = rubyFor(bankRows(server), vnd);
    if (error != std::errc{} || stop != end || !ruby)
        return request.fail(ERROR.PAYMENT_FAILURE);

    auto& checkout = server.state<Checkout>();
    const int id = checkout.nextTransfer++;
    checkout.transfers[id] = {request.user().username, vnd, withBonus(*ruby, *bonus)};
    request.succeed(BankTransfer{fmt::format("{}{}{}", bankSite, bankPath, id)});
}

HttpResponse page(std::string_view title, std::string_view body)
{
    return {200, "text/html; charset=utf-8",
            fmt::format("<!DOCTYPE html><html><head><meta name=\"viewport\" content=\"width=device-width\">"
                        "<title>{}</title><style>body{{font-family:sans-serif;margin:24px;background:#FBECCB}}"
                        "button{{font-size:18px;padding:8px 24px}}</style></head><body>{}</body></html>",
                        title, body)};
}

/// GET shows the transfer with its Pay button; POST to ".../pay" pays it, once.
HttpResponse serveBankPage(Server& server, const HttpRequest& request)
{
    auto rest = std::string_view(request.path).substr(bankPath.size());
    const bool paying = rest.ends_with("/pay");
    if (paying)
        rest.remove_suffix(4);
    int id = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), id);
    auto& transfers = server.state<Checkout>().transfers;
    const auto found = transfers.find(id);
    if (found == transfers.end())
        return page("Bank", "<p>This transfer is closed.</p>");

    const auto transfer = found->second;
    if (!paying || request.method != "POST")
        return page("Bank", fmt::format("<h2>Sandbox bank</h2><p>Transfer {} VND for {} Ruby.</p>"
                                        "<form method=\"post\" action=\"{}{}/pay\"><button>Pay</button></form>",
                                        transfer.vnd, transfer.ruby, bankPath, id));
    transfers.erase(found);
    if (auto* account = server.accounts().find(transfer.username))
        adjustMoney(server, *account, transfer.ruby, GAME_DATA.BANK,
                    {.amount = static_cast<double>(transfer.vnd), .currency = "đ"});
    return page("Bank", "<p>Paid. You may close this page.</p>");
}

/// Points bought with Ruby count towards the grades like those that come with Ruby bought.
void sellPoints(const Request& request)
{
    auto& server = request.server;
    auto& account = request.user();
    const auto id = request.dataAs<PointPackPurchase>().id;
    const auto vip = server.state<Offer>().environment.vipAccount.value_or(VipAccount{});
    const auto pack = std::ranges::find(vip.packs, id, &PointPack::id);
    if (pack == vip.packs.end())
        return request.fail(ERROR.VALIDATION_FAILED);
    if (account.money < pack->priceInRuby)
        return request.fail(ERROR.NOT_ENOUGH_RUBY_TO_PURCHASE_ITEM);
    account.points += pack->points;
    account.type = std::max(account.type, earnedType(server, account.points));
    request.succeed();
    adjustMoney(server, account, -pack->priceInRuby, GAME_DATA.PURCHASE_POINT_PACK);
}

bool readSwitch(CommandLine& line)
{
    const auto word = line.word();
    if (word != "on" && word != "off")
        CommandLine::refuse("say on or off");
    return word == "on";
}

void creditSms(CommandLine& line)
{
    auto& account = line.account();
    const auto [vnd, ruby] = terms::smsPacks.at(static_cast<std::size_t>(line.number(1, terms::smsPacks.size()) - 1));
    adjustMoney(line.server, account, ruby, GAME_DATA.SMS,
                {.amount = static_cast<double>(vnd), .currency = "đ", .phoneNumber = "0912345678"});
}

void setPoints(CommandLine& line)
{
    auto& account = line.account();
    account.points = static_cast<double>(line.number(0, 1'000'000));
    account.type = earnedType(line.server, account.points);
    announceStanding(line.server, account);
}

}  // namespace

void addPayments(Server& server)
{
    for (const auto& card : server.state<Checkout>().cards)
        awaitVerdict(server, card);
    server.handle(GROUP.USER, {
                                  {TYPE.PURCHASE_RUBY_CARD, purchaseByCard},
                                  {TYPE.RUBY_PURCHASE_WARNING, warnOfCard},
                                  {TYPE.PURCHASE_RUBY_BANK, purchaseByBank},
                              });
    server.handle(GROUP.STORE, {{TYPE.PURCHASE_ACCUMULATED_POINT, sellPoints}});
    for (const char* method : {"GET", "POST"})
        server.addWebRoute({method, std::string(bankPath), std::bind_front(serveBankPage, std::ref(server))});
    server.console().add({
        {"payment on|off", "allow cards, SMS and bank transfers from the next sign-in",
         [](CommandLine& line) { line.server.state<Offer>().payment = readSwitch(line); }},
        {"bank on|off", "allow bank transfers",
         [](CommandLine& line) { line.server.state<Offer>().bank = readSwitch(line); }},
        {"sms USER 1|2", "credit Ruby as from the first or second SMS offer", creditSms},
        {"points USER N", "set the VIP points, and the account type that they earn", setPoints},
    });
}

}  // namespace local_server
