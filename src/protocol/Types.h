#pragma once

#include "base/Record.h"

namespace protocol {

// The names of these live in the code tables (protocol/Codes.h). No name has the value 0, which means "not sent".
enum class Group : int {};
enum class Type : int {};
enum class Code : int {};
enum class Error : int {};

/// Ascends from NEW to FINISHED.
enum class GameStatus : int {};

/// A game is known by the number of its message group.
using GameId = Group;

/// An amount of Ruby.
using Money = std::int64_t;

/// An identifier that the server made up. It goes back as it came, text or number; an empty one is left out.
class Id {
public:
    Id() = default;
    explicit Id(base::Json value) : value_(std::move(value)) {}

    bool empty() const { return value_.isNull(); }

    /// For showing and for addresses; "" when empty.
    std::string text() const;

    const base::Json& json() const { return value_; }

    friend bool operator==(const Id&, const Id&) = default;
    friend bool operator<(const Id& left, const Id& right) { return left.value_.dump() < right.value_.dump(); }

private:
    base::Json value_;
};

std::ostream& operator<<(std::ostream& out, const Id& id);

/// A text that the server sends in English and Vietnamese.
struct Bilingual {
    std::string en;
    std::string vn;
    std::optional<std::string> cn;  ///< Given by a server that speaks Chinese too.

    void fields(auto& field)
    {
        field("en", en);
        field("vn", vn);
        field("cn", cn);
    }
};

/// The data of the many requests that only name a user.
struct UserRequest {
    std::string username;

    void fields(auto& field) { field("username", username); }
};

}  // namespace protocol

template <>
struct base::JsonCodec<protocol::Id> {
    static Json write(const protocol::Id& id) { return id.json(); }
    static bool read(const Json& json, protocol::Id& id);
};
