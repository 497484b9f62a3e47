/*
 * Keeps a season of football matches on which users bet Ruby against each other. A bet lives
 * inside its match: one user makes it, another may take it, and each pays the same stake on
 * entering. Requests and console commands share placeBet and take, and reach the season through
 * football(), which fills it when it is empty. Once setResult ends a match, settle pays out what
 * the stakes brought in. A match's totals and the users' money are changed in separate steps, so a
 * new way to bet must do both.
 */
#include "protocol/Football.h"

#include "local_server/Features.h"
#include "local_server/Ledger.h"
#include "local_server/Server.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace local_server {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

constexpr int firstPageSize = 15;
// A client that asks for more is refused, not given a shorter page.
constexpr int longestPage = 100;
constexpr std::chrono::hours aDay{24};
// Covers the opening bets, which come to 260'000 for one house player and 190'000 for the other.
constexpr Money housePurse = 1'000'000;

struct Match {
    FootballGame game;
    Duration kickOff{};  ///< Since the epoch.
    std::vector<FootballBet> bets;

    void fields(auto& field)
    {
        field("game", game);
        field("kickOff", kickOff);
        field("bets", bets);
    }

    // Either of the two ends betting. A match in play has neither, so it is still listed as
    // active.
    [[nodiscard]] bool isOver() const { return game.isCanceled || game.hasScore(); }
    // The very instant of kick-off already counts.
    [[nodiscard]] bool hasKickedOff(Time now) const { return now.time_since_epoch() >= kickOff; }
};

/// Every match and its bets. The first use makes a season around the present day; each later start of the
/// server moves the season by the time it has been away, so that its matches stay as near to now as they were.
struct Football {
    static constexpr std::string_view savedAs = "football";

    std::vector<Match> matches;
    // The last number given out. It is saved with the matches, so the id of a cancelled bet does
    // not come back after a restart.
    int lastBet = 0;

    void fields(auto& field)
    {
        field("matches", matches);
        field("lastBet", lastBet);
    }

    // Moves the time and its text together: bets are checked against the one, while lists are
    // sorted by the other and clients get it. The text is cut to whole minutes.
    void moveBy(Duration by)
    {
        for (auto& match : matches) {
            match.kickOff += by;
            match.game.kickOffTime = isoText(std::chrono::floor<std::chrono::minutes>(Time(match.kickOff)));
        }
    }

    // The pointer holds until a match is added, since the vector may then move.
    Match* find(const Id& gameId)
    {
        const auto match = std::ranges::find(matches, gameId, [](const Match& each) { return each.game._id; });
        return match == matches.end() ? nullptr : &*match;
    }

    /// The bet and its match.
    std::pair<Match*, FootballBet*> findBet(const Id& betId)
    {
        // A bet's id does not tell its match, so all are searched. Both pointers are null when
        // none has it, and callers need to test only one.
        for (auto& match : matches) {
            if (const auto bet = std::ranges::find(match.bets, betId, &FootballBet::_id); bet != match.bets.end())
                return {&match, &*bet};
        }
        return {nullptr, nullptr};
    }
};

// Wraps round, so each number from 0 up has a tournament: 4 gives the second.
FootballTournament tournament(int number)
{
    static const std::array<FootballTournament, 3> all{{
        {Id("ft1"), "River League", "Giải Sông Hồng", "红河联赛"},
        {Id("ft2"), "Southern Cup", "Cúp Phương Nam", "南方杯"},
        {Id("ft3"), "Coast Championship", "Giải Duyên Hải", "海岸锦标赛"},
    }};
    return all[static_cast<std::size_t>(number) % all.size()];
}

const std::array<const char*, 12> teams{"Hà Nội",    "Hải Phòng", "Đà Nẵng",    "Sài Gòn", "Huế",       "Nam Định",
                                        "Thanh Hóa", "Cần Thơ",   "Quảng Ninh", "Vinh",    "Nha Trang", "Bình Dương"};

/// Twenty letters, for the rows that must cut a name.
constexpr const char* longTeam = "Thép Xanh Đồng Tháp Mười";

// What sets one match apart. A negative fromNow puts the kick-off in the past, missing scores
// leave the match without a result, and a host replaces the team that the match's number would
// pick.
struct Seed {
    Duration fromNow;
    int tournament;
    std::optional<int> hostScore;
    std::optional<int> guestScore;
    bool isCanceled = false;
    const char* host = nullptr;
};

// The number is the count of matches so far, so the caller must add the result before making the
// next, or ids repeat. Number 0 is fm01, Hà Nội against Sài Gòn (0 * 5 + 3 = 3), with the guest
// favoured by 0.5 and a line of 2.5 goals. Number 1 is Hải Phòng against Quảng Ninh (1 * 5 + 3 =
// 8), with the host favoured by 1 and a line of 3.
Match makeMatch(Football& football, Time now, const Seed& seed)
{
    const int number = static_cast<int>(football.matches.size());
    const std::string host = seed.host ? seed.host : teams[static_cast<std::size_t>(number) % teams.size()];
    const std::string guest = teams[static_cast<std::size_t>(number * 5 + 3) % teams.size()];
    const auto kickOff = now + seed.fromNow;
    Match match{.kickOff = kickOff.time_since_epoch()};
    match.game = {
        ._id = Id(fmt::format("fm{:02}", number + 1)),
        .host = host,
        .guest = guest == host ? teams[(static_cast<std::size_t>(number) + 1) % teams.size()] : guest,
        .kickOffTime = isoText(std::chrono::floor<std::chrono::minutes>(kickOff)),
        .footballTournament = tournament(seed.tournament),
        .overTeam = number % 3 == 0 ? guest : host,
        .finalGameRate = base::Json(number % 2 == 0 ? "0.5" : "1"),
        .overUnderRate = base::Json(number % 2 == 0 ? 2.5 : 3.0),
        .hostScore = seed.hostScore,
        .guestScore = seed.guestScore,
        .isCanceled = seed.isCanceled,
    };
    return match;
}

// Records a bet without checking it or taking the stake; both are up to the caller. The new bet
// goes to the front, where addBet and betAsUser read it afterwards. Inserting moves the other
// bets, so earlier pointers into match.bets no longer hold.
void placeBet(Football& football, Match& match, const Account& maker, int kind, std::string pick, Money stake)
{
    FootballBet bet{._id = Id(fmt::format("fb{}", ++football.lastBet)),
                    .bettingType = kind,
                    .betHost = FootballBettor{maker.username, maker.avatar},
                    .money = stake,
                    .hostChooseTeam = std::move(pick)};
    match.bets.insert(match.bets.begin(), std::move(bet));
    ++match.game.countBet;
    match.game.countMoney += stake;
}

void seed(Server& server, Football& football)
{
    const Time now = server.now();
    // The order matters: the opening bets further down pick their matches by the indexes 0, 1 and
    // 2.
    std::vector<Seed> seeds{
        {-40min, 0},  // in play, no score yet
        {3h, 1},
        {aDay, 0},  // today and tomorrow
        {aDay + 3h, 2, {}, {}, false, longTeam},
        {2 * aDay, 1},
        {5 * aDay, 0},
        {9 * aDay, 2},
    };
    for (int day = 0; day < 34; ++day) {
        // Four matches to a day, an hour apart, the latest 5 hours ago. For day 6 that is 24 + 5 +
        // 2 = 31 hours ago, with a score of 2:0 from 6 % 4 and 42 % 3.
        const auto ago = -(aDay * (day / 4)) - 5h - std::chrono::hours(day % 4);
        seeds.push_back({ago, day % 3, day % 4, (day * 7) % 3, day == 5});
    }
    for (const auto& each : seeds)
        football.matches.push_back(makeMatch(football, now, each));

    // The players who open the first bets start with a purse that pays for them.
    const auto house = [&](const char* name) -> Account& {
        // Asked before open, which makes a missing account. One that is already there keeps its
        // money and picture.
        const bool isNew = !server.accounts().find(name);
        auto& account = server.accounts().open(name, now);
        if (isNew) {
            account.money = housePurse;
            // The length of the name picks the picture, from 001 to 026: four letters give 005.
            account.avatar = fmt::format("{:03}", 1 + static_cast<int>(std::string_view(name).size()) % 26);
        }
        return account;
    };
    const auto open = [&](Match& match, Account& maker, int kind, std::string pick, Money stake) {
        // An account from before may hold less than the stake, and the bet is then left out.
        if (maker.money < stake)
            return;
        maker.money -= stake;
        placeBet(football, match, maker, kind, std::move(pick), stake);
    };
    auto& khoa = house("khoa");
    auto& thu = house("minhthu");
    // References into matches can be held from here on, as no more are added in this function.
    auto& tomorrow = football.matches[2];
    open(tomorrow, khoa, finalResultBet, tomorrow.game.host, 50'000);
    open(tomorrow, thu, finalResultBet, tomorrow.game.guest, 20'000);
    open(tomorrow, thu, overUnderBet, overPick, 100'000);
    open(tomorrow, khoa, overUnderBet, underPick, 10'000);
    auto& today = football.matches[1];
    open(today, khoa, overUnderBet, overPick, 200'000);
    open(today, thu, finalResultBet, today.game.guest, 30'000);
    auto& playing = football.matches[0];
    open(playing, thu, finalResultBet, playing.game.host, 40'000);
}

Football& football(Server& server)
{
    // Matches are added but not removed, so an empty list means the first use. Handlers must come
    // through here and not through server.state, or they might meet an empty season.
    auto& state = server.state<Football>();
    if (state.matches.empty())
        seed(server, state);
    return state;
}

void listActive(const Request& request)
{
    FootballGames answer;
    for (const auto& match : football(request.server).matches) {
        if (!match.isOver())
            answer.footballGames.push_back(match.game);
    }
    std::ranges::sort(answer.footballGames, {}, &FootballGame::kickOffTime);
    request.succeed(answer);
}

/// The first page comes without data.
void listFinished(const Request& request)
{
    FootballPage page{firstPageSize, 1};
    base::readJson(request.envelope.data, page);
    // Checked before the offset is worked out, where a page index of 0 would come out below zero.
    if (page.pageSize < 1 || page.pageSize > longestPage || page.pageIndex < 1)
        return request.fail(ERROR.VALIDATION_FAILED);

    std::vector<FootballGame> finished;
    for (const auto& match : football(request.server).matches) {
        if (match.isOver())
            finished.push_back(match.game);
    }
    std::ranges::sort(finished, std::ranges::greater{}, &FootballGame::kickOffTime);
    // Both ends are held within the list, so a page past the end is empty and not an error. With
    // 34 finished matches and 15 to a page, the third page runs from 30 to 34 instead of 45.
    const auto first = std::min(finished.size(), static_cast<std::size_t>(page.pageSize) * (page.pageIndex - 1));
    const auto last = std::min(finished.size(), first + static_cast<std::size_t>(page.pageSize));
    request.succeed(FootballGames{
        {finished.begin() + static_cast<std::ptrdiff_t>(first), finished.begin() + static_cast<std::ptrdiff_t>(last)}});
}

void listBets(const Request& request)
{
    const auto* match = football(request.server).find(request.dataAs<FootballGameRequest>().footballGameId);
    if (!match)
        return request.fail(ERROR.INVALID_BET);
    request.succeed(FootballBets{match->bets});
}

// A pick is plain text: a team's name for the final result, one of two fixed words for over/under.
// makersMargin compares the same texts, so nothing else may be stored. Other kinds of bet are
// turned down.
bool isPick(const FootballGame& game, int kind, const std::string& pick)
{
    if (kind == finalResultBet)
        return pick == game.host || pick == game.guest;
    return kind == overUnderBet && (pick == overPick || pick == underPick);
}

void addBet(const Request& request)
{
    auto& state = football(request.server);
    const auto asked = request.dataAs<NewFootballBet>();
    auto* match = state.find(asked.footballGameId);
    auto& user = request.user();
    // A stake of 0 or less must stop here. It is negated for adjustMoney, so -500 would add 500 to
    // the user's money.
    if (!match || asked.money <= 0 || !isPick(match->game, asked.bettingType, asked.hostChooseTeam))
        return request.fail(ERROR.INVALID_BET);
    // Asked before the kick-off, since a match that is over would otherwise be reported as merely
    // started.
    if (match->isOver())
        return request.fail(ERROR.DISABLED_BETTING_ON_CURRENT_GAME);
    if (match->hasKickedOff(request.server.now()))
        return request.fail(ERROR.NOT_ACCEPT_BET_AFTER_START_GAME);
    if (user.money < asked.money)
        return request.fail(ERROR.DONT_HAVE_ENOUGH_RUBY);
    placeBet(state, *match, user, asked.bettingType, asked.hostChooseTeam, asked.money);
    // placeBet has just put the new bet at the front.
    request.succeed(match->bets.front());
    adjustMoney(request.server, user, -asked.money, GAME_DATA.ADD_FOOTBALL_BET);
}

/// Nothing when the bet is taken; otherwise why not.
std::optional<Error> take(Server& server, Account& user, const Id& betId)
{
    auto [match, bet] = football(server).findBet(betId);
    if (!bet)
        return ERROR.BET_IS_NOT_EXIST;
    // The maker can be read without a test because placeBet gives each bet one.
    if (bet->betHost->username == user.username)
        return ERROR.CANT_BET_YOURSELF;
    // The two errors tell apart a user who has taken this bet before and one who comes after
    // somebody else.
    if (bet->isTaken())
        return bet->betGuest->username == user.username ? ERROR.BET_ALREADY_HANDSHAKE
                                                        : ERROR.ALREADY_HANDSHAKE_BY_ANOTHER_USER;
    if (match->isOver() || match->hasKickedOff(server.now()))
        return ERROR.NOT_ACCEPT_BET_AFTER_START_GAME;
    // The last check. Nothing has changed so far, so a refusal leaves the bet and the money as
    // they were.
    if (user.money < bet->money)
        return ERROR.DONT_HAVE_ENOUGH_RUBY;
    bet->betGuest = FootballBettor{user.username, user.avatar};
    bet->betGuestId = base::Json(user.username);
    // The taker's equal stake counts too: a bet of 50'000 now makes 100'000 of the match's total.
    // countBet stays, as it is still one bet.
    match->game.countMoney += bet->money;
    adjustMoney(server, user, -bet->money, GAME_DATA.ACCEPT_FOOTBALL_BET);
    return std::nullopt;
}

void acceptBet(const Request& request)
{
    const auto betId = request.dataAs<FootballBetRequest>().footballBetId;
    if (const auto refusal = take(request.server, request.user(), betId))
        return request.fail(*refusal);
    // take reports only a refusal, so the bet is looked up again for the answer.
    request.succeed(TakenFootballBet{*football(request.server).findBet(betId).second});
}

void cancelBet(const Request& request)
{
    const auto [match, bet] = football(request.server).findBet(request.dataAs<FootballBetRequest>().footballBetId);
    auto& user = request.user();
    if (!bet)
        return request.fail(ERROR.BET_IS_NOT_EXIST);
    if (bet->betHost->username != user.username)
        return request.fail(ERROR.CANCEL_BET_FROM_NOT_OWNER);
    // A result has already given back a stake that nobody took.
    if (bet->isTaken() || match->isOver() || match->hasKickedOff(request.server.now()))
        return request.fail(ERROR.CANT_CANCEL_BET);
    // Copied before the erase, after which the pointer no longer leads to this bet. Its distance
    // from the start of the vector is the index to erase. Only a bet that nobody took gets here,
    // so a single stake comes off the total.
    const Money stake = bet->money;
    match->bets.erase(match->bets.begin() + (bet - match->bets.data()));
    --match->game.countBet;
    match->game.countMoney -= stake;
    request.succeed();
    adjustMoney(request.server, user, stake, GAME_DATA.CANCEL_FOOTBALL_BET);
}

// A rate that cannot be read as a number counts as 0, which leaves the bare score to decide.
double lineOf(const base::Json& rate)
{
    try {
        return std::stod(rateText(rate));
    } catch (const std::exception&) {
        return 0;
    }
}

/// Above 0 when the maker wins, 0 for a draw.
double makersMargin(const FootballGame& game, const FootballBet& bet)
{
    // Both scores must be set, as they are read without a test. setResult writes them before it
    // calls settle.
    const int host = *game.hostScore;
    const int guest = *game.guestScore;
    if (bet.bettingType == overUnderBet) {
        // At 2:1 with a line of 2.5, over comes to 3 - 2.5 = 0.5 and wins, while under gets -0.5.
        // With a line of 3 both come to 0, a draw.
        const double over = host + guest - lineOf(game.overUnderRate);
        return bet.hostChooseTeam == overPick ? over : -over;
    }
    const bool backsHost = bet.hostChooseTeam == game.host;
    const bool backsFavourite = bet.hostChooseTeam == game.overTeam;
    const double margin = (backsHost ? host - guest : guest - host);
    // The favourite gives the handicap away and the other side receives it. At 2:1 with the host
    // favoured by 1, the host's backer has 1 - 1 = 0 and the guest's -1 + 1 = 0, a draw either
    // way. Favoured by 0.5, the host's backer wins by 0.5.
    return backsFavourite ? margin - lineOf(game.finalGameRate) : margin + lineOf(game.finalGameRate);
}

// The stakes were paid when the bets were made and taken, so this only hands money out. A second
// call would pay again; the isOver test in setResult keeps that from happening.
void settle(Server& server, Match& match)
{
    auto& accounts = server.accounts();
    for (const auto& bet : match.bets) {
        auto* maker = accounts.find(bet.betHost->username);
        auto* taker = bet.isTaken() ? accounts.find(bet.betGuest->username) : nullptr;
        // With nobody on the other side, the maker gets the stake back. A taker whose account
        // cannot be found is treated the same way.
        if (!taker) {
            if (maker)
                adjustMoney(server, *maker, bet.money, GAME_DATA.CANCEL_FOOTBALL_BET);
            continue;
        }
        const double margin = match.game.isCanceled ? 0 : makersMargin(match.game, bet);
        // The margin is a floating-point number, so a draw is tested with a small tolerance and
        // not by equality.
        if (std::abs(margin) < 1e-9) {
            for (auto* each : {maker, taker}) {
                if (each)
                    adjustMoney(server, *each, bet.money, GAME_DATA.DRAW_FOOTBALL_BET);
            }
        } else if (auto* winner = margin > 0 ? maker : taker) {
            // The winner gets both stakes: 50'000 from each side make 100'000. The condition above
            // passes over a winner who has no account.
            adjustMoney(server, *winner, 2 * bet.money, GAME_DATA.WIN_FOOTBALL_BET);
        }
    }
}

Match& matchNamed(CommandLine& line)
{
    auto* match = football(line.server).find(Id(line.word()));
    if (!match)
        CommandLine::refuse("no such match; `football-matches` lists them");
    // Relies on refuse not returning when no match was found.
    return *match;
}

void listMatches(CommandLine& line)
{
    line.output.clear();
    for (const auto& match : football(line.server).matches) {
        const auto& game = match.game;
        line.output += fmt::format("{} {} {} - {}{}\n", game._id.text(), game.kickOffTime, game.host, game.guest,
                                   game.hasScore() ? fmt::format(" {}:{}", *game.hostScore, *game.guestScore) : "");
    }
}

/// "football-add 200": so many more upcoming matches, twelve a day from tomorrow on, the tournaments by turns.
void addMatches(CommandLine& line)
{
    constexpr int aDaysMatches = 12;
    const int count = line.number(1, 1000);
    auto& all = football(line.server);
    for (int added = 0; added < count; ++added) {
        // Numbers 0 to 11 kick off 24 to 35 hours from now, and number 12 starts the next day at
        // 48 hours.
        const auto fromNow = aDay * (1 + added / aDaysMatches) + std::chrono::hours(added % aDaysMatches);
        all.matches.push_back(makeMatch(all, line.server.now(), {fromNow, added % 3}));
    }
    line.output = fmt::format("{} matches added", count);
}

/// PICK is "host", "guest", "over" or "under".
void betAsUser(CommandLine& line)
{
    // The arguments are taken off the line as they are read, so these reads must keep the order in
    // which they are typed.
    auto& maker = line.account();
    auto& match = matchNamed(line);
    const auto pick = line.word();
    const Money stake = line.number(1, mostMoney);
    const bool isOverUnder = pick == overPick || pick == underPick;
    if (!isOverUnder && pick != "host" && pick != "guest")
        CommandLine::refuse("the pick is host, guest, over or under");
    // Only a finished match is refused. The kick-off is not asked about, unlike in addBet, so the
    // console can open a bet on a match in play.
    if (match.isOver())
        CommandLine::refuse("that match is over");
    if (maker.money < stake)
        CommandLine::refuse("the user has not so much Ruby");
    adjustMoney(line.server, maker, -stake, GAME_DATA.ADD_FOOTBALL_BET);
    // The words host and guest are turned into the team's name, the form in which makersMargin
    // compares picks.
    placeBet(football(line.server), match, maker, isOverUnder ? overUnderBet : finalResultBet,
             isOverUnder      ? pick
             : pick == "host" ? match.game.host
                              : match.game.guest,
             stake);
    // The id of the new bet, which football-take asks for.
    line.output = match.bets.front()._id.text();
}

void takeAsUser(CommandLine& line)
{
    auto& taker = line.account();
    // The same checks as for a client's request, though the console does not say which of them
    // failed.
    if (take(line.server, taker, Id(line.word())))
        CommandLine::refuse("that bet cannot be taken");
}

/// Pays the winners, and gives back the stakes of draws and of bets that nobody took.
void setResult(CommandLine& line)
{
    auto& match = matchNamed(line);
    const auto host = static_cast<int>(line.number(0, 99));
    const auto guest = static_cast<int>(line.number(0, 99));
    if (match.isOver())
        CommandLine::refuse("that match has its result");
    // The scores must stand before settle reads them. They also make the match count as over,
    // which shuts out further bets and a second result.
    match.game.hostScore = host;
    match.game.guestScore = guest;
    settle(line.server, match);
}

}  // namespace

void addFootball(Server& server)
{
    // At once, so that a run that never looks at the season still keeps it where it belongs.
    server.state<Football>().moveBy(server.timeAway());
    server.handle(GROUP.MINI_GAME, {
                                       {TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES, listActive},
                                       {TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES, listFinished},
                                       {TYPE.GET_LIST_BETS_OF_GAME, listBets},
                                       {TYPE.ADD_FOOTBALL_BET, addBet},
                                       {TYPE.ACCEPT_FOOTBALL_BET, acceptBet},
                                       {TYPE.CANCEL_FOOTBALL_BET, cancelBet},
                                   });
    server.console().add({
        {"football-matches", "list the football matches", listMatches},
        {"football-add COUNT", "add so many upcoming matches, twelve a day from tomorrow on", addMatches},
        {"football-bet USER ID PICK RUBY", "open a bet as that user; PICK is host, guest, over or under", betAsUser},
        {"football-take USER BET", "take an open bet as that user", takeAsUser},
        {"football-result ID HOST GUEST", "end a match with that score, and settle its bets", setResult},
    });
}

}  // namespace local_server
