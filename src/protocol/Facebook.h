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

/// A friend whom the user may invite, as the friend picker has it.
struct FacebookFriend {
    std::string userId;    ///< Facebook's id.
    std::string username;  ///< The name on Facebook.
    std::string avatar;    ///< The address of the picture.
    std::optional<bool> isChecked;

    void fields(auto& field)
    {
        field("userId", userId);
        field("username", username);
        field("avatar", avatar);
        field("isChecked", isChecked);
    }
};

/// An element of the GET_FACEBOOK_FRIENDS answer: a friend whom the user invited before.
struct Invitation {
    std::optional<std::string> facebookUserId;
    std::optional<std::string> facebookUsername;

    void fields(auto& field)
    {
        field("facebookUserId", facebookUserId);
        field("facebookUsername", facebookUsername);
    }
};

/// The data of EARN_RUBY_BY_INVITING_FRIENDS.
struct InvitationClaim {
    std::vector<FacebookFriend> invitedUsers;

    void fields(auto& field) { field("invitedUsers", invitedUsers); }
};

/// The data of TRACKING_FACEBOOK_INVITATION: those whom Facebook sent the request.
struct InvitationTracking {
    std::vector<std::string> recipients;

    void fields(auto& field) { field("recipients", recipients); }
};

}  // namespace protocol
