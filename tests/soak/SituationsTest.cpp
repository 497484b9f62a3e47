/*
 * Plays the gallery's entries afresh for each test and checks that the ground on which the trials
 * build has no gaps. One test compares the scenes that the app registers with those that came on
 * top during the survey. The other decodes all that the server wrote, adds the messages of the
 * push tour, and looks for each expected kind among them. Neither steers by chance, so no dice are
 * drawn here.
 */
#include "Situations.h"

#include "PushTour.h"
#include "core/Constants.h"

#include <set>

namespace soak {
namespace {

using namespace Constants;

TEST(Situations, ShowEveryRegisteredScreen)
{
    const Survey survey = surveyGallery();
    for (const std::string& scene : survey.registeredScenes)
        EXPECT_TRUE(survey.situationsOf.contains(scene)) << scene << " needs an entry in tools/gallery/entries";
}

/// The forged answers are made from these, so a kind that no entry and no push brings is never forged.
TEST(Situations, HearEveryKindOfCaroMessage)
{
    Survey survey = surveyGallery();
    std::ranges::move(messagesOfPushTour(), std::back_inserter(survey.messages));
    // The set folds repeats together, so a kind counts as heard however often it came.
    std::set<std::pair<int, int>> heard;  // Type and code.
    for (const std::string& text : survey.messages) {
        // Text that does not decode and messages of other groups are passed over, not failed.
        if (const auto message = protocol::ServerMessage::decode(text); message && message->group == GROUP.GOMOKU)
            heard.insert({static_cast<int>(message->type), static_cast<int>(message->code)});
    }
    const auto answered = [](protocol::Type type) {
        return std::pair{static_cast<int>(type), static_cast<int>(CODE.SUCCESSFUL_REQUEST)};
    };
    const auto pushed = [](protocol::Type type) {
        return std::pair{static_cast<int>(type), static_cast<int>(CODE.BROADCASTING_REQUEST)};
    };
    // MAKE_A_MOVE and FINISH_MATCH stand here twice, as an answer and as a push. The type alone
    // would let one hide the absence of the other, so the code is part of the key.
    const std::pair<int, int> kinds[] = {
        answered(TYPE.GET_LIST_OF_MATCHES),
        answered(TYPE.CREATE_NEW_MATCH),
        answered(TYPE.JOIN_MATCH),
        answered(TYPE.GET_DETAIL_OF_MATCH),
        answered(TYPE.MAKE_A_MOVE),
        answered(TYPE.FINISH_MATCH),
        answered(TYPE.GET_INVITATION_PLAYERS),
        pushed(TYPE.GUEST_JOIN),
        pushed(TYPE.GUEST_READY),
        pushed(TYPE.HOST_START),
        pushed(TYPE.MAKE_A_MOVE),
        pushed(TYPE.FINISH_MATCH),
        pushed(TYPE.RESTART_MATCH),
        pushed(TYPE.SYNC_PLAYING_TIME),
        pushed(TYPE.SEND_CHAT_MESSAGE),
        pushed(TYPE.INVITE_PLAYER),
        pushed(TYPE.INVITE_ALL_PLAYERS),
        pushed(TYPE.KICK_GUEST),
        pushed(TYPE.GUEST_LEAVE),
        pushed(TYPE.VIEWER_JOIN),
        pushed(TYPE.VIEWER_LEAVE),
        pushed(TYPE.HOST_LEAVE),
        {static_cast<int>(TYPE.REQUEST_TO_RESTART_MATCH), static_cast<int>(CODE.SERVER_REQUEST)},
    };
    for (const auto& kind : kinds)
        EXPECT_TRUE(heard.contains(kind)) << "type " << kind.first << " with code " << kind.second;
}

}  // namespace
}  // namespace soak
