#pragma once

#include "protocol/Message.h"

#include <cstdint>

namespace scenes::caro {

struct Match;
class TableLink;
class TableDisplay;
class Turns;
class Reminders;
class RoomChat;

/// Who is at the table: the guest's seat and readiness, the start, a kick, the viewers. Each change is told on the
/// message bar and in the chat, and is made in place, so that the board, its stones and what is open over it stay.
/// Only a seat that empties asks for the table.
class Company {
public:
    Company(Match& match, TableLink& link, TableDisplay& display, Turns& turns, Reminders& reminders, RoomChat& chat);

private:
    /// False before the first details, which one refresh then brings up to date.
    [[nodiscard]] bool isKnown();
    void announce(const protocol::ServerMessage& push, const std::string& what, const char* sound) const;
    void guestReadyInGomoku(const protocol::ServerMessage& message);
    void hostStartGomoku(const protocol::ServerMessage& message);
    void guestJoinsGomoku(const protocol::ServerMessage& push);
    void viewerJoinsGomoku(const protocol::ServerMessage& push);
    void viewerQuitsGomoku(const protocol::ServerMessage& push);
    void hostKicksGuestOutOfGomoku(const protocol::ServerMessage& message);
    void guestQuitsGomoku(const protocol::ServerMessage& push);
    /// Whether a change at the table is newer than any the room knows or has told, so that each arrival or departure
    /// is told once, even by a copy that skips a change.
    [[nodiscard]] bool isNews(const protocol::ServerMessage& message);
    [[nodiscard]] bool follows(const protocol::ServerMessage& message) const;
    /// Whether a change at the table follows the last that the room knows, so that it can be made in place. A copy
    /// that comes late or again is dropped: the room has seen it, and perhaps later changes that it would undo. One
    /// that skips a change shows the room behind, and asks for the table.
    [[nodiscard]] bool isNext(const protocol::ServerMessage& message);
    void takeVersion(const protocol::ServerMessage& message);
    void befriend(protocol::Type type, const std::string& username) const;

    Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    Turns& turns_;
    Reminders& reminders_;
    RoomChat& chat_;
    bool isCatchingUp_ = false;
    std::int64_t toldVersion_ = 0;
};

}  // namespace scenes::caro
