#pragma once

#include "protocol/Rooms.h"
#include "views/Kit.h"

#include <vector>

namespace views {

class Button;
class Label;

/// The four pictures of the home screen: the three rooms and the tournaments. They are invisible, and take no touch,
/// until they are revealed.
class RoomEntries : public Group {
public:
    RoomEntries();

    /// Carries the room kind of GAME_DATA, whether or not the room is locked.
    Signal<int> chosen;

    /// Fades them in, one after the other.
    void reveal();

    void setLocked(int roomType, bool locked);
    void showCounts(const protocol::RoomCounts& counts);
    void showTournaments(const protocol::TournamentCounts& summary);

    /// Takes the pictures and the words of the present language.
    void changeLanguage();

private:
    struct Entry {
        int roomType;
        std::string picture;
        Group& group;
        Button& button;
        Label& line;
        Image* lock = nullptr;
    };

    Entry& addEntry(int roomType, std::string picture, double height);
    void addRoom(int roomType, std::string picture);
    void addTournaments();
    void showPictures();
    [[nodiscard]] Entry& entryOf(int roomType);

    std::vector<Entry> entries_;
    std::optional<protocol::TournamentCounts> summary_;  ///< The last one.
};

}  // namespace views
