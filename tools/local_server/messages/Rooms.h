#pragma once

#include <map>
#include <string>

namespace local_server {

/// The server's state that knows which room each user joined last.
struct RoomVisitors {
    std::map<std::string, int> roomTypeOf;
};

}  // namespace local_server
