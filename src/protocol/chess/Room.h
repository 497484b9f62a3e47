#pragma once

#include "protocol/Types.h"

namespace protocol::chess {

/// The data of the requests INVITE_PLAYER_TO_CHINESE_CHESS_TABLE and KICK_VIEWER.
struct TableUserRequest {
    Id tableId;
    std::string username;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("username", username);
    }
};

/// The data of KILL_CHINESE_CHESS_TABLE, and of the pushes by which a guest or a viewer quits.
struct Departure {
    std::string username;

    void fields(auto& field) { field("username", username); }
};

/// The data of the answer and the push of KICKS_GUEST_OUT_OF_CHINESE_CHESS_TABLE.
struct GuestKicked {
    std::string guest;

    void fields(auto& field) { field("guest", guest); }
};

/// The data of the answer and the push of KICK_VIEWER.
struct ViewerKicked {
    std::string username;
    std::string kicker;

    void fields(auto& field)
    {
        field("username", username);
        field("kicker", kicker);
    }
};

/// The data of CHAT_IN_CHINESE_CHESS_TABLE.
struct ChatRequest {
    Id tableId;
    std::string message;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("message", message);
    }
};

/// The data of the CHAT_IN_CHINESE_CHESS_TABLE push.
struct ChatLine {
    std::string username;
    std::string message;

    void fields(auto& field)
    {
        field("username", username);
        field("message", message);
    }
};

/// The data of CHANGE_BETTING_AMOUNT, its answer and its push.
struct StakeChange {
    Id tableId;
    Money bet = 0;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("bet", bet);
    }
};

/// The data of SHARE_END_GAME. Player 1 has the top seat, player 2 the bottom one.
struct ShareEndGame {
    Id tableId;
    std::optional<int> player1ChineseChessLevel;
    std::string player1Username;
    std::optional<std::string> player1Avatar;
    std::optional<int> player2ChineseChessLevel;
    std::string player2Username;
    std::optional<std::string> player2Avatar;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("player1ChineseChessLevel", player1ChineseChessLevel);
        field("player1Username", player1Username);
        field("player1Avatar", player1Avatar);
        field("player2ChineseChessLevel", player2ChineseChessLevel);
        field("player2Username", player2Username);
        field("player2Avatar", player2Avatar);
    }
};

}  // namespace protocol::chess
