/*
 * Shows the matches of the selected round as rows with the players, their results and, while the
 * round is open, icons for bets and viewers. drawRows fixes the round in drawnRound_, sets the
 * number and colours of the rows and reloads the list, which fills a row through drawRow. drawRow
 * reads the match from the state again under drawnRound_, so that must be set first. Taps and
 * swipes go out as signals. The flag fadeIn_, ended by a timer or by scrolling, decides whether a
 * drawn row fades in.
 */
#include "views/tournament/RoundTab.h"

#include "base/Pattern.h"
#include "base/Utf8.h"
#include "views/Avatar.h"
#include "views/Controls.h"

#include <algorithm>

namespace views::tournament {
namespace {

using protocol::TournamentMatch;
using protocol::TournamentMatchResult;
using protocol::TournamentMatchStatus;
using protocol::TournamentRoundStatus;

constexpr double headingHeight = 20;
constexpr double rowHeight = 50;
constexpr double viewerColumn = 20;
constexpr double numberX = 12;
constexpr double avatarInset = 36;
constexpr double avatarSide = 20;
constexpr double nameGap = 14;
constexpr double nameY = 19;
constexpr double labelY = 35;
constexpr double middleIcon = 22;
constexpr double diceSide = 12;
constexpr double starSide = 18;
constexpr double nameSize = 13;
constexpr double labelSize = 11;
constexpr auto fadeTime = 300ms;
constexpr auto fadeStep = 50ms;
constexpr auto fadeLasts = 500ms;

constexpr Color headingFill{34, 28, 26};
constexpr Color darkRow{31, 29, 30};
constexpr Color lightRow{43, 39, 40};
constexpr Color ownRow{74, 52, 22};
constexpr Color pressedRow{96, 70, 30};
constexpr Color online{255, 255, 255};
constexpr Color offline{150, 150, 150};
constexpr Color win{46, 158, 107};
constexpr Color draw{242, 158, 0};
constexpr Color plain{150, 150, 150};
constexpr Color headingText{255, 203, 72};

// The text is only a view, so the string behind it must outlive the Result; drawRow copies it into
// the label.
struct Result {
    std::string_view text;
    Color color = plain;
};

// An empty optional equals no code, so a missing reason, like a code outside the table such as 2,
// ends at the plain label for a loss. The colour stays at its default.
Result reasonOf(const std::optional<int>& reason)
{
    // The texts are read at start, so the table is made when it is used.
    const std::pair<int, std::string_view> reasons[] = {
        {1, MUI.TOURNAMENT_MATCH_STATUS_LABEL_CHECKMATED},   {3, MUI.TOURNAMENT_MATCH_STATUS_LABEL_TIME_UP},
        {4, MUI.TOURNAMENT_MATCH_STATUS_LABEL_RESIGNED},     {5, MUI.TOURNAMENT_MATCH_STATUS_LABEL_QUIT},
        {6, MUI.TOURNAMENT_MATCH_STATUS_LABEL_DISCONNECTED}, {11, MUI.TOURNAMENT_MATCH_STATUS_LABEL_ABSENT},
        {13, MUI.TOURNAMENT_MATCH_STATUS_LABEL_NO_READY},    {14, MUI.TOURNAMENT_MATCH_STATUS_LABEL_NO_START},
        {15, MUI.TOURNAMENT_MATCH_STATUS_LABEL_NO_MOVE},
    };
    for (const auto& [code, text] : reasons)
        if (reason == code)
            return {text};
    return {MUI.TOURNAMENT_MATCH_STATUS_LABEL_LOSE};
}

/// The labels under the first and the second player's names.
std::pair<std::optional<Result>, std::optional<Result>> resultsOf(const TournamentMatch& match)
{
    const Result won{MUI.TOURNAMENT_MATCH_STATUS_LABEL_WIN, win};
    // A value that fits no case leads to two empty results, and drawRow then adds no label.
    switch (static_cast<TournamentMatchResult>(match.result.value_or(0))) {
    case TournamentMatchResult::WIN_LOSE:
        // Any winner other than the first player puts the win on the second side; the reason goes
        // to the one who lost.
        if (match.winnerUsername == match.firstPlayerUsername)
            return {won, reasonOf(match.loseReason)};
        return {reasonOf(match.loseReason), won};
    case TournamentMatchResult::DRAW:
        return {Result{MUI.TOURNAMENT_MATCH_STATUS_LABEL_DRAW, draw},
                Result{MUI.TOURNAMENT_MATCH_STATUS_LABEL_DRAW, draw}};
    case TournamentMatchResult::BOTH_LOSE:
        return {Result{MUI.TOURNAMENT_MATCH_STATUS_LABEL_ABSENT}, Result{MUI.TOURNAMENT_MATCH_STATUS_LABEL_ABSENT}};
    // A bye labels the first player alone.
    case TournamentMatchResult::BYE: return {Result{MUI.TOURNAMENT_MATCH_STATUS_LABEL_GIVE_A_BYE, win}, std::nullopt};
    }
    return {};
}

// Scores show from round 2 on; an empty text tells drawRow to leave out the brackets as well.
std::string scoreText(const std::optional<double>& score, int round)
{
    if (round <= 1 || !score)
        return {};
    return base::numberText(*score);
}

// The number picks one of six images, icon_star_0 to icon_star_5: 12 viewers give 5, and a match
// without chineseChess gives 0.
int starsOf(const TournamentMatch& match)
{
    const int viewers = match.chineseChess ? match.chineseChess->totalViewers.value_or(0) : 0;
    return std::clamp(viewers, 0, 5);
}

}  // namespace

RoundTab::RoundTab(const TournamentUtil::DetailState& state, double height, bool fadeIn)
    : state_(state), fadeIn_(fadeIn)
{
    addRect({WIDTH, headingHeight}, {WIDTH / 2, headingHeight / 2}, headingFill);
    add<Label>({.text = std::string(MUI.TOURNAMMENT_DETAILS_TAB_PAIRS),
                .at = {WIDTH / 2, headingHeight / 2},
                .textFontSize = labelSize + 1,
                .textColor = headingText});
    list_ = &add<ListView>({.at = {0, headingHeight},
                            .size = {WIDTH, std::max(height - headingHeight, 0.0)},
                            .onRowRender = [this](const Row& row) { drawRow(row); }});
    list_->rowTouched.listen(lifetime(), [this](const RowTouch& touch) {
        // A tap counts only while the rows belong to the selected round, since the emitted index
        // does not say which round it was drawn for. A swipe names no row and needs no such check;
        // it sends true for left and false for right.
        if (touch.phase == RowPhase::Tap && drawnRound_ == state_.selectedRound())
            rowActed.emit(touch.index);
        else if (touch.phase == RowPhase::SwipeLeft || touch.phase == RowPhase::SwipeRight)
            rowSwiped.emit(touch.phase == RowPhase::SwipeLeft);
    });
    // Rows that scrolling brings in appear at once.
    list_->scrolled.listen(lifetime(), [this](double) { fadeIn_ = false; });
    // Comes before drawRows because drawRow reads the flag.
    fadeFor(fadeIn);
    drawRows();
}

// Opens a period of 500 ms in which drawn rows may fade in; rows drawn later appear at once.
void RoundTab::fadeFor(bool fadeIn)
{
    fadeIn_ = fadeIn;
    fadeEnd_.once(fadeLasts, [this] { fadeIn_ = false; });
}

// Without fadeIn, a fade period that is already running is left as it is, not cut short.
void RoundTab::reloadRows(bool fadeIn)
{
    if (fadeIn)
        fadeFor(true);
    drawRows();
}

void RoundTab::drawRows()
{
    drawnRound_ = state_.selectedRound();
    const auto* matches = state_.matches(drawnRound_);
    // A round whose matches are not known counts as 0 rows, which empties the list.
    const std::size_t count = matches ? matches->size() : 0;
    const auto& user = state_.username();
    // The rows that stay keep their place; their grounds follow the pairings, which may have moved.
    list_->truncate(count);
    for (std::size_t index = 0; index < count; ++index) {
        const bool own =
            (*matches)[index].firstPlayerUsername == user || (*matches)[index].secondPlayerUsername == user;
        // The user's own match takes precedence over the stripes, in which even indexes are dark.
        const StateColors ground{own ? ownRow : index % 2 == 0 ? darkRow : lightRow, pressedRow};
        if (index < list_->rowCount())
            list_->setRowColor(index, ground);
        else
            list_->insertRow({.height = rowHeight, .color = ground});
    }
    // The rows that were kept need this too, as their contents may come from another round by now.
    list_->reloadData();
}

// A round without a record counts as open. A known one is closed when its record says finished or
// when the tournament has moved past it: with current round 4, round 3 is closed whatever its
// status.
bool RoundTab::showsViewers() const
{
    const int round = drawnRound_;
    const auto* record = state_.round(round);
    if (!record)
        return true;
    const auto* detail = state_.detail();
    const bool earlier = detail && detail->currentRoundIndex && round < *detail->currentRoundIndex;
    return record->status != static_cast<int>(TournamentRoundStatus::FINISHED) && !earlier;
}

void RoundTab::drawRow(const Row& row)
{
    // Looked up anew for each row, as the state may hold fewer matches than when the rows were
    // counted.
    const auto* matches = state_.matches(drawnRound_);
    if (!matches || row.index >= matches->size())
        return;
    const auto& match = (*matches)[row.index];
    const int round = drawnRound_;
    auto& group = row.group;
    const double middle = rowHeight / 2;
    const bool finished = match.status == static_cast<int>(TournamentMatchStatus::FINISHED);
    const auto [firstResult, secondResult] = resultsOf(match);
    const double viewers = showsViewers() ? viewerColumn : 0;
    // The right limit of the first player's texts, 15 left of the centre: half the middle icon
    // plus a gap of 4. The labels get what remains from nameX, which is 52.
    const double halfWidth = WIDTH / 2 - middleIcon / 2 - 4;

    group.add<Label>({.text = std::to_string(row.index + 1), .at = {numberX, middle}, .textFontSize = labelSize});

    group.add<Avatar>({.id = match.firstPlayer ? match.firstPlayer->avatar : std::string(defaultAvatar),
                       .at = {avatarInset, middle},
                       .size = {avatarSide, avatarSide},
                       .noTouch = true});
    const double nameX = avatarInset + avatarSide / 2 + 6;
    std::string firstName = base::utf8::isolated(match.firstPlayerUsername);
    if (const auto score = scoreText(match.firstPlayerScore, round); !score.empty())
        firstName += " (" + score + ")";
    // White needs both an unfinished match and a player who is online; once the match is finished
    // the name is grey either way.
    group.add<Label>({.text = std::move(firstName),
                      .at = {nameX, nameY},
                      .width = halfWidth - nameX,
                      .textFontSize = nameSize,
                      .textColor = !finished && match.isFirstPlayerOnline ? online : offline,
                      .textAlign = Align::Left,
                      .keepsWhatFits = true});
    if (firstResult)
        group.add<Label>({.text = std::string(firstResult->text),
                          .at = {nameX, labelY},
                          .width = halfWidth - nameX,
                          .textFontSize = labelSize,
                          .textColor = firstResult->color,
                          .textAlign = Align::Left});

    const bool playing = match.status == static_cast<int>(TournamentMatchStatus::PLAYING);
    group.addImage(getImagePath(playing ? "icon_play_match.png" : "icon_seperator_match.png"), {middleIcon, middleIcon},
                   {WIDTH / 2, middle});

    if (match.secondPlayer) {
        // The viewer column pushes this side inwards: the avatar's centre is at WIDTH - 50 with it
        // and WIDTH - 30 without, and the texts end 16 before that centre.
        const double avatarX = WIDTH - viewers - avatarInset + avatarSide / 2 - 4;
        group.add<Avatar>({.id = match.secondPlayer->avatar,
                           .at = {avatarX, middle},
                           .size = {avatarSide, avatarSide},
                           .noTouch = true});
        const double right = avatarX - avatarSide / 2 - 6;
        std::string secondName = base::utf8::isolated(match.secondPlayerUsername);
        // The score stands before the name here and after it on the other side, so both scores
        // face the middle.
        if (const auto score = scoreText(match.secondPlayerScore, round); !score.empty())
            secondName.insert(0, "(" + score + ") ");
        const double width = right - WIDTH / 2 - middleIcon / 2 - 4;
        group.add<Label>({.text = std::move(secondName),
                          .at = {right, nameY},
                          .width = width,
                          .textFontSize = nameSize,
                          .textColor = !finished && match.isSecondPlayerOnline ? online : offline,
                          .textAlign = Align::Right,
                          .keepsWhatFits = true});
        if (secondResult)
            group.add<Label>({.text = std::string(secondResult->text),
                              .at = {right, labelY},
                              .width = width,
                              .textFontSize = labelSize,
                              .textColor = secondResult->color,
                              .textAlign = Align::Right});
    }

    if (viewers > 0) {
        const double x = WIDTH - viewerColumn / 2 - 2;
        const bool bets = match.chineseChess && match.chineseChess->totalBets.value_or(0) != 0;
        group.addImage(getImagePath(bets ? "icon_dice_enabled.png" : "icon_dice_disabled.png"), {diceSide, diceSide},
                       {x, middle - 9});
        group.addImage(getImagePath("icon_star_" + std::to_string(starsOf(match)) + ".png"), {starSide, starSide},
                       {x, middle + 9});
    }

    // Each row starts 50 ms after the one above and takes 300 ms: index 0 runs from 50 to 350,
    // index 5 from 300 to 600. Alpha is set to 0 first so that the row stays hidden during its
    // delay.
    if (fadeIn_) {
        group.setAlpha(0);
        engine::tween(group, {.time = fadeTime, .delay = fadeStep * static_cast<int>(row.index + 1), .alpha = 1});
    }
}

}  // namespace views::tournament
