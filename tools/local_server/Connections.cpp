/*
 * Keeps the table of open sockets, ties user names to them and signals when users come and go.
 * Incoming bytes pass through cut, which yields whole texts; writes and hang-ups pass through
 * perform, which runs them at once or queues them while a hold lasts.
 */
#include "local_server/Connections.h"

namespace local_server {

ConnectionId Connections::open(Wire wire)
{
    const ConnectionId id{++opened_};
    open_.emplace(id, Connection{.wire = std::move(wire)});
    return id;
}

void Connections::forget(ConnectionId id)
{
    // Taken out of the table before the signal, so that listeners already find the user offline;
    // the node keeps his name alive meanwhile.
    const auto gone = open_.extract(id);
    if (gone && !gone.mapped().username.empty())
        wentOffline.emit(gone.mapped().username);
}

void Connections::close(ConnectionId id)
{
    if (const auto* connection = find(id)) {
        // A copy, because forget destroys the connection that owns the wire.
        const auto wire = connection->wire;
        forget(id);
        perform(wire, wire.close);
    }
}

std::vector<std::string> Connections::cut(ConnectionId id, std::string_view bytes)
{
    auto* connection = find(id);
    if (!connection)
        return {};
    // A muted connection's bytes are fed too, so that the framer keeps its place between messages
    // and can go on after an unmute.
    auto texts = connection->framer.feed(bytes);
    if (connection->framer.overflowed())
        close(id);
    return texts && !connection->muted ? std::move(*texts) : std::vector<std::string>();
}

void Connections::bind(ConnectionId id, const std::string& username)
{
    const auto earlier = of(username);
    auto* connection = find(id);
    if (!connection || earlier == id)
        return;
    // If the connection served another user, that one goes offline first. An empty name does
    // nothing.
    unbind(connection->username);
    connection->username = username;
    if (earlier) {
        // With its name cleared, the earlier connection closes without wentOffline. A user who
        // moves from connection 3 to 7 thus raises only signedIn.
        find(*earlier)->username.clear();
        close(*earlier);
    } else {
        cameOnline.emit(username);
    }
    signedIn.emit(username);
}

void Connections::unbind(const std::string& username)
{
    if (const auto id = of(username))
        wentOffline.emit(std::exchange(find(*id)->username, {}));
}

void Connections::mute(ConnectionId id, bool muted)
{
    if (auto* connection = find(id))
        connection->muted = muted;
}

std::optional<ConnectionId> Connections::of(std::string_view username) const
{
    for (const auto& [id, connection] : open_) {
        // Without the test for an empty name, any socket not yet signed in would match it.
        if (!username.empty() && connection.username == username)
            return id;
    }
    return std::nullopt;
}

std::vector<std::string> Connections::onlineUsers() const
{
    std::vector<std::string> names;
    for (const auto& [id, connection] : open_) {
        if (!connection.username.empty())
            names.push_back(connection.username);
    }
    return names;
}

void Connections::send(ConnectionId id, const protocol::ServerMessage& message)
{
    const auto* connection = find(id);
    // The action holds its own copies of the writer and the bytes, since the connection may be
    // gone by the time it runs.
    if (connection && !connection->muted && !(loseOutgoing && loseOutgoing(connection->username, message)))
        perform(connection->wire, [write = connection->wire.write, bytes = message.encode()] { write(bytes); });
}

void Connections::send(std::string_view username, const protocol::ServerMessage& message)
{
    if (const auto id = of(username))
        send(*id, message);
}

void Connections::release()
{
    // With two holds, the first release only counts down to 1 and the second lets the queue go. A
    // release after discardHeld finds 0 and does nothing.
    if (holds_ == 0 || --holds_ > 0)
        return;
    // A released action may send again, which then goes at once.
    for (const auto& action : std::exchange(held_, {}))
        action();
}

void Connections::discardHeld()
{
    holds_ = 0;
    held_.clear();
}

void Connections::perform(const Wire& wire, std::function<void()> action)
{
    if (holds_ > 0 && !wire.isHouse)
        held_.push_back(std::move(action));
    else
        action();
}

Connections::Connection* Connections::find(ConnectionId id)
{
    const auto found = open_.find(id);
    return found == open_.end() ? nullptr : &found->second;
}

}  // namespace local_server
