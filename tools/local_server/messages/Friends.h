#pragma once

#include "local_server/Request.h"

namespace local_server {

/// The server's state behind public profiles, by user name.
struct Friends {
    static constexpr std::string_view savedAs = "friends";

    std::map<std::string, std::vector<std::string>, std::less<>> followersOf;
    std::map<std::string, int, std::less<>> drawsOf;  ///< In Chinese chess; wins and losses are in the account.

    bool follows(const Account& follower, const Account& user) const;

    void fields(auto& field)
    {
        field("followersOf", followersOf);
        field("drawsOf", drawsOf);
    }
};

/// The route of a request that names another user. It fails with `ifUnnamed` when it names nobody.
Route userRoute(protocol::Type type, protocol::Error ifUnnamed, void (*handler)(const Request&, Account& named));

}  // namespace local_server
