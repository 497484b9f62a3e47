#include "views/home/RoomEntries.h"

#include "core/util/Assets.h"
#include "views/Controls.h"

#include <fmt/core.h>

#include <algorithm>

namespace views {
namespace {

constexpr auto fadeTime = 200ms;
constexpr auto fadeStagger = 100ms;

constexpr double sideMargins = 140;
constexpr double roomHeight = 90;
constexpr double tournamentHeight = 58;
constexpr double pitch = 99;
constexpr double stackHeight = roomHeight / 2 + 3 * pitch + tournamentHeight / 2;
constexpr double lineFontSize = 12;
constexpr Point countFromCorner{33, -15};  // From the lower left of the picture, which has a mark for it.
constexpr double pictureWidth = 180;       // What the pictures are drawn for; a wider screen stretches them.
constexpr double summaryAboveBottom = 12;
constexpr double summaryMargins = 12;

double entryWidth()
{
    return WIDTH - sideMargins;
}

std::string describe(const protocol::TournamentCounts& summary)
{
    if (summary.waiting > 0) {
        return fmt::format("{} {}{}", MUI.TOURNAMMENT_CATEGORY_JOIN_ROOM_LABEL_OPEN_FOR_REGISTRATION, summary.waiting,
                           MUI.TOURNAMMENT_CATEGORY_JOIN_ROOM_LABEL_POSTFIX_TOURNAMENT);
    }
    return summary.inProgress > 0 ? MUI.TOURNAMMENT_CATEGORY_JOIN_ROOM_LABEL_RUNNING
                                  : MUI.TOURNAMMENT_CATEGORY_JOIN_ROOM_LABEL_ENDED;
}

}  // namespace

RoomEntries::RoomEntries() : Group({WIDTH / 2, (HEIGHT - stackHeight + roomHeight) / 2})
{
    addRoom(GAME_DATA.ROOMFREE, "btn_beginner");
    addRoom(GAME_DATA.ROOMNORMAL, "btn_amateur");
    addRoom(GAME_DATA.ROOMPROFESSIONAL, "btn_professional");
    addTournaments();
    showCounts({});
    showPictures();
}

RoomEntries::Entry& RoomEntries::addEntry(int roomType, std::string picture, double height)
{
    auto& group = addGroup({0, pitch * static_cast<double>(entries_.size())});
    group.setAlpha(0);
    auto& button =
        group.add<Button>({.size = {entryWidth(), height}, .onRelease = [this, roomType] { chosen.emit(roomType); }});
    auto& line = group.add<Label>({.textFontSize = lineFontSize, .shrinkTo = entryWidth() - summaryMargins});
    return entries_.emplace_back(Entry{roomType, std::move(picture), group, button, line});
}

void RoomEntries::addRoom(int roomType, std::string picture)
{
    Entry& entry = addEntry(roomType, std::move(picture), roomHeight);
    const double left = -entryWidth() / 2;
    entry.line.setAlign(Align::Left);
    // The mark moves with the stretch of the picture, and the count must stay clear of it.
    const double stretch = entryWidth() / pictureWidth;
    entry.line.setPosition(Point{left + countFromCorner.x * stretch, roomHeight / 2 + countFromCorner.y});
    entry.lock = &entry.group.addImage(getImagePath("btn_room_lock.png"), {STANDARD_SIZE, STANDARD_SIZE}, {left, 0});
    entry.lock->setVisible(false);
}

void RoomEntries::addTournaments()
{
    Entry& entry = addEntry(GAME_DATA.ROOMTOURNAMENT, "btn_tournament_category", tournamentHeight);
    entry.line.setY(tournamentHeight / 2 - summaryAboveBottom);
}

RoomEntries::Entry& RoomEntries::entryOf(int roomType)
{
    return *std::ranges::find(entries_, roomType, &Entry::roomType);
}

void RoomEntries::reveal()
{
    for (Duration delay{}; const Entry& entry : entries_) {
        engine::tween(entry.group, {.time = fadeTime, .delay = delay, .alpha = 1});
        delay += fadeStagger;
    }
}

void RoomEntries::setLocked(int roomType, bool locked)
{
    entryOf(roomType).lock->setVisible(locked);
}

void RoomEntries::showCounts(const protocol::RoomCounts& counts)
{
    entryOf(GAME_DATA.ROOMFREE).line.setText(std::to_string(counts.beginnerUsers.value_or(0)));
    entryOf(GAME_DATA.ROOMNORMAL).line.setText(std::to_string(counts.amateurUsers));
    entryOf(GAME_DATA.ROOMPROFESSIONAL).line.setText(std::to_string(counts.professionalUsers));
}

void RoomEntries::showTournaments(const protocol::TournamentCounts& summary)
{
    summary_ = summary;
    Label& line = entryOf(GAME_DATA.ROOMTOURNAMENT).line;
    line.setText(describe(summary));
    if (summary.waiting > 0 || summary.inProgress > 0)
        line.setVisible(true);
}

void RoomEntries::changeLanguage()
{
    showPictures();
    if (summary_)
        entryOf(GAME_DATA.ROOMTOURNAMENT).line.setText(describe(*summary_));
}

void RoomEntries::showPictures()
{
    for (const Entry& entry : entries_)
        entry.button.setImages(withHighlight(entry.picture, Util::languageSuffix()));
}

}  // namespace views
