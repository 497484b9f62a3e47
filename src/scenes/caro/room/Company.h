#pragma once

#include "protocol/Message.h"

namespace scenes::caro {

struct Match;
class TableLink;
class TableDisplay;
class Turns;
class RoomChat;

/// Who is at the table: the guest's seat and readiness, the start, a kick, the viewers. Each change is told on the
/// message bar and in the chat, and the room asks for the table rather than patch it.
class Company {
public:
    Company(Match& match, TableLink& link, TableDisplay& display, Turns& turns, RoomChat& chat);

private:
    void announce(const protocol::ServerMessage& push, const std::string& what, const char* sound) const;
    void guestQuitsGomoku(const protocol::ServerMessage& push) const;
    void befriend(protocol::Type type, const std::string& username) const;

    Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    Turns& turns_;
    RoomChat& chat_;
};

}  // namespace scenes::caro
