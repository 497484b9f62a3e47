#include "Forgeries.h"
#include "PushTour.h"
#include "RandomPlayer.h"
#include "Situations.h"
#include "core/Global.h"
#include "core/Network.h"
#include "local_server/caro/House.h"
#include "local_server/chess/House.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <span>

namespace soak {
namespace {

using base::Json;
using protocol::ServerMessage;

constexpr int shortRounds = 4;
/// Each long round of the siege of the screens takes a share of the attacks small enough to end well within the time
/// that a test is given, even beside a build.
constexpr int longSiegeRounds = 36;
constexpr int longPlayRounds = 12;

/// A message of real play, and one way to spoil it.
struct Attack {
    Json message;
    Forgery forgery;
};

/// The request that `answer` grants, refused with everything that a refusal can carry.
Json refusalLike(Json answer, Dice& dice)
{
    const Json errors = base::toJson(protocol::ERROR);
    const protocol::Failure failure{base::fromJson<protocol::Error>(dice.pick(errors.members()).second), 1, 500, 500};
    return answer.set("code", protocol::CODE.FAILED_REQUEST).set("data", {}).set("error", base::toJson(failure));
}

/// Every forgery of every field that any message of its kind has.
std::vector<Attack> attacksFrom(const std::vector<std::string>& texts, Dice& dice)
{
    std::vector<Attack> attacks;
    std::set<std::string> known;
    const auto add = [&](const Json& message) {
        const auto kind = Json::array({message["group"], message["type"], message["code"]}).dump();
        for (Forgery& forgery : forgeriesOf(message)) {
            if (known.insert(kind + forgery.description()).second)
                attacks.push_back({message, std::move(forgery)});
        }
    };
    for (const std::string& text : std::set(texts.begin(), texts.end())) {
        const Json message = Json::parse(text).value();
        add(message);
        if (message["code"] == protocol::CODE.SUCCESSFUL_REQUEST)
            add(refusalLike(message, dice));
    }
    return attacks;
}

/// A room would not look at a message about another table.
Json aboutCurrentTable(Json message)
{
    for (const auto& [key, table] : {std::pair{"tableId", global().cookies.chineseChess.tableId},
                                     std::pair{"matchId", global().cookies.gomoku.matchId}}) {
        if (Json data = message["data"]; !table.empty() && !data[key].isNull())
            message.set("data", data.set(key, table.json()));
    }
    return message;
}

void tell(rig::Rig& rig, const std::string& text)
{
    if (rig.link().openSockets() > 0)
        rig.link().inject(text);
    else if (const auto message = ServerMessage::decode(text))
        global().network->broadcast(*message);
    rig.wait(100ms);
}

void deliver(rig::Rig& rig, const Attack& attack)
{
    const auto what = fmt::format("{} in a message of type {} on {}", attack.forgery.description(),
                                  attack.message["type"].dump(), rig.scene());
    trace(what);
    tell(rig, attack.forgery.appliedTo(aboutCurrentTable(attack.message)));
    expectNoProblem(rig, what);
}

/// All of substance that the server has said since it last signed in or seated the user, which changes the screen.
std::vector<std::string> recentMessages(const rig::Link& link)
{
    std::vector<std::string> recent;
    for (std::string& text : writtenByServer(link)) {
        const auto message = ServerMessage::decode(text).value();
        if (message.token || (message.succeeded() && !message.data["role"].isNull()))
            recent.clear();
        else if (message.hasData())
            recent.push_back(std::move(text));
    }
    return recent;
}

class HostileAnswers : public testing::Test, public Trial {
protected:
    /// Delivers attacks while the scene stays, and takes them off the list.
    void besiege(rig::Rig& rig, std::vector<Attack>& attacks)
    {
        constexpr int attacksOfVisit = 250;
        const std::string scene = rig.scene();
        for (int count = 0; count < attacksOfVisit && !attacks.empty() && rig.scene() == scene; ++count) {
            std::swap(attacks[dice.next() % attacks.size()], attacks.back());
            delivered_.count(scene);
            deliver(rig, attacks.back());
            attacks.pop_back();
            if (dice.oneIn(30))
                paint();
        }
        rig.wait(1s);
        paint();
        RandomPlayer(rig, dice).play(5);
    }

    /// Tells the app its own recent past again and again, and never the same way.
    void retell(rig::Rig& rig)
    {
        constexpr int retellingsOfVisit = 30;
        const std::string scene = rig.scene();
        const auto past = recentMessages(rig.link());
        RandomPlayer player(rig, dice);
        for (int count = 0; count < retellingsOfVisit && !past.empty() && rig.scene() == scene; ++count) {
            for (const std::string& text : std::span(past).subspan(dice.oneIn(2) ? 0 : dice.next() % past.size()))
                tell(rig, forgeOrKeep(text));
            paint();
            if (dice.oneIn(3))
                player.play(2);
        }
    }

    /// Has the server lie while a random player plays.
    void lie(rig::Rig& rig)
    {
        rig.link().tamper = [this](std::string_view text) { return forgeOrKeep(text); };
        local_server::chess::populateLobby(rig.server());
        local_server::caro::populateLobby(rig.server());
        rig.link().cut();  // The screen asks for everything anew.
        RandomPlayer(rig, dice).play(60);
        rig.link().tamper = {};
    }

    /// Has the server lie until the user is at a table, which an entry takes to outlast its script.
    void mislead(rig::Rig& rig)
    {
        rig.link().tamper = [this](std::string_view text) {
            return global().cookies.isPlayingGame ? std::string(text) : forgeOrKeep(text);
        };
    }

private:
    /// Garbles every other message.
    std::string forgeOrKeep(std::string_view text)
    {
        const Json message = Json::parse(text).value_or(Json());
        if (message["data"].isNull() || dice.oneIn(2))
            return std::string(text);
        std::string forged = garbled(message, dice);
        trace(forged);
        delivered_.count(rig::Rig::scene());
        return forged;
    }

    Tally delivered_{"forged messages"};
};

// The long rounds together deliver every attack on every screen; a short one knows only a few entries, and samples.
TEST_P(HostileAnswers, BreakNoScreen)
{
    constexpr int sampleSize = 60;
    Survey survey = surveyGallery(round().isLong ? Round{} : round());
    std::ranges::move(messagesOfPushTour(), std::back_inserter(survey.messages));
    const std::vector<Attack> attacks = attacksFrom(survey.messages, dice);

    std::vector<Attack> share;
    const auto stride = round().isLong ? round().count : std::ssize(attacks) / sampleSize;
    for (std::ptrdiff_t index = round().index; index < std::ssize(attacks); index += stride)
        share.push_back(attacks[index]);

    for (const auto& [scene, situations] : survey.situationsOf) {
        for (auto left = share; !left.empty() && !HasFailure();)
            visit(dice.pick(situations), dice, [&](rig::Rig& rig) { besiege(rig, left); });
    }
}

/// Play counts its rounds apart from the siege's, which follows the number of attacks.
class HostilePlay : public HostileAnswers {};

// Here a forgery fits what the app is doing, and what it leaves behind gets used.
TEST_P(HostilePlay, BreakNoPlay)
{
    const Survey survey = surveyGallery({round().index % shortRounds, shortRounds});
    for (int count = 0; count < (round().isLong ? 15 : 1) && !HasFailure(); ++count) {
        visit(survey.anySituation(dice), dice, [this](rig::Rig& rig) { retell(rig); });
        visit(survey.anySituation(dice), dice, [this](rig::Rig& rig) { lie(rig); });
        for (int rehearsal = 0; rehearsal < 3; ++rehearsal)
            rehearse(*survey.anySituation(dice).entry, [this](rig::Rig& rig) { mislead(rig); });
    }
}

SOAK_ROUNDS(HostileAnswers, shortRounds, longSiegeRounds);
SOAK_ROUNDS(HostilePlay, shortRounds, longPlayRounds);

}  // namespace
}  // namespace soak
