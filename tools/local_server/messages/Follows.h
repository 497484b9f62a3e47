#pragma once

#include "local_server/Request.h"

namespace local_server {

/// When and on what each user last signed in, by user name.
struct Presence {
    static constexpr std::string_view savedAs = "presence";

    struct Seen {
        std::string lastLoginAt;
        int lastUsedDevice = 0;  ///< The envelope's device type; 0 when it names none, as a desktop's does not.

        void fields(auto& field)
        {
            field("lastLoginAt", lastLoginAt);
            field("lastUsedDevice", lastUsedDevice);
        }
    };

    std::map<std::string, Seen, std::less<>> of;

    void fields(auto& field) { field("of", of); }
};

}  // namespace local_server
