#pragma once

#include "protocol/Codes.h"

namespace protocol {

/// What a screen hands to the network object: `{GROUP.USER, TYPE.GET_PROFILE, UserRequest{name}}`.
struct OutgoingMessage {
    OutgoingMessage(Group group, Type type) : group(group), type(type) {}

    /// `data` is a record or a base::Json.
    template <class Data>
    OutgoingMessage(Group group, Type type, const Data& data, std::optional<int> tag = {})
        : group(group), type(type), data(base::toJson(data)), tag(tag)
    {
    }

    Group group;
    Type type;
    base::Json data;
    std::optional<int> tag;
};

/// What the client writes on either channel. The bare keep-alive has only a group and a type.
struct Envelope {
    Group group{};
    Type type{};
    std::optional<int> tag;
    std::optional<std::string> token;
    std::optional<bool> ios;
    std::optional<int> deviceType;
    std::optional<std::string> version;
    base::Json data;
    std::optional<std::string> deviceId;  ///< On the request channel only.

    /// Nothing unless the text is a JSON object.
    static std::optional<Envelope> decode(std::string_view text);
    std::string encode() const;

    bool is(Group inGroup, Type ofType) const { return group == inGroup && type == ofType; }

    template <class T>
    T dataAs() const
    {
        return base::fromJson<T>(data);
    }

    void fields(auto& field)
    {
        field("group", group);
        field("type", type);
        field("tag", tag);
        field("token", token);
        field("ios", ios);
        field("deviceType", deviceType);
        field("version", version);
        field("data", data);
        field("deviceId", deviceId);
    }
};

/// Why a request failed.
struct Failure {
    Error type{};
    std::optional<int> errorCode;
    std::optional<Money> minMoney;
    std::optional<Money> bet;
    base::Json others;

    void fields(auto& field)
    {
        field("type", type);
        field("errorCode", errorCode);
        field("minMoney", minMoney);
        field("bet", bet);
        field.unknown(others);
    }
};

/// An answer, a push or a question from the server.
struct ServerMessage {
    Group group{};
    Type type{};
    Code code{};
    std::optional<int> tag;            ///< The request's tag, echoed.
    std::optional<std::string> token;  ///< In a successful sign-in answer only.
    base::Json data;
    std::optional<Failure> error;
    base::Json message;  ///< In BROADCAST_ALL_USERS only.

    /// Nothing unless the text is a JSON object.
    static std::optional<ServerMessage> decode(std::string_view text);
    std::string encode() const;

    bool is(Group inGroup, Type ofType) const { return group == inGroup && type == ofType; }
    bool succeeded() const { return code == CODE.SUCCESSFUL_REQUEST; }
    bool failed() const { return code == CODE.FAILED_REQUEST; }
    bool isPush() const { return code == CODE.BROADCASTING_REQUEST; }
    bool isQuestion() const { return code == CODE.SERVER_REQUEST; }

    /// Equal to no name of ERROR when the message has no error.
    Error errorType() const { return error ? error->type : Error{}; }

    bool hasData() const { return !data.isNull(); }

    /// A default T when the data is missing or no T; ask for an std::optional<T> to tell.
    template <class T>
    T dataAs() const
    {
        return base::fromJson<T>(data);
    }

    void fields(auto& field)
    {
        field("group", group);
        field("type", type);
        field("code", code);
        field("tag", tag);
        field("token", token);
        field("data", data);
        field("error", error);
        field("message", message);
    }
};

/// The message as text for a log, with every token, hash, password, card code and receipt blanked.
std::string loggable(const Envelope& envelope);
std::string loggable(const ServerMessage& message);

}  // namespace protocol
