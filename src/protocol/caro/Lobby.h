#pragma once

#include "protocol/Types.h"

#include <chrono>
#include <optional>
#include <string>

namespace protocol::caro {

/// The data of CREATE_NEW_MATCH: the terms of a new table.
struct CreateMatch {
    Money bet = 0;
    std::chrono::seconds time{};
    std::optional<std::string> password;

    void fields(auto& field)
    {
        field("bet", bet);
        field("time", time);
        field("password", password);
    }

    bool operator==(const CreateMatch&) const = default;
};

}  // namespace protocol::caro
