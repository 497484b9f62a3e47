#pragma once

#include "protocol/Types.h"

namespace protocol {

/// Enough of a tournament to name it and to open it. The rest of what the server sent goes along in `others`.
struct TournamentRef {
    Id id;
    std::string name;
    base::Json others;

    void fields(auto& field)
    {
        field("_id", id);
        field("name", name);
        field.unknown(others);
    }
};

}  // namespace protocol
