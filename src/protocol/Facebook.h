#pragma once

#include "protocol/Types.h"

// The answers of Facebook's graph that the free-Ruby offers read.
namespace protocol {

struct GraphMe {
    std::optional<std::string> id;

    void fields(auto& field) { field("id", id); }
};

struct GraphPictureData {
    std::string url;

    void fields(auto& field) { field("url", url); }
};

struct GraphPicture {
    GraphPictureData data;

    void fields(auto& field) { field("data", data); }
};

struct GraphFriend {
    std::string id;
    std::string name;
    GraphPicture picture;

    void fields(auto& field)
    {
        field("id", id);
        field("name", name);
        field("picture", picture);
    }
};

struct GraphCursors {
    std::optional<std::string> after;

    void fields(auto& field) { field("after", after); }
};

struct GraphPaging {
    GraphCursors cursors;

    void fields(auto& field) { field("cursors", cursors); }
};

/// One page of "me/invitable_friends".
struct GraphFriendsPage {
    std::vector<GraphFriend> data;
    std::optional<GraphPaging> paging;

    void fields(auto& field)
    {
        field("data", data);
        field("paging", paging);
    }
};

}  // namespace protocol
