/*
 * Adds console commands that disturb a user's connection. Each handler finds the connection
 * through connectionOf, which refuses for an unknown or offline user before anything changes.
 */
#include "local_server/Features.h"
#include "local_server/Server.h"

namespace local_server {

using namespace protocol;

namespace {

ConnectionId connectionOf(CommandLine& line)
{
    const auto& account = line.account();
    const auto id = line.server.connections().of(account.username);
    if (!id)
        CommandLine::refuse(account.username + " is not online");
    return *id;
}

void drop(CommandLine& line)
{
    // Closing raises wentOffline, so the user's grace starts as with a real cut.
    line.server.connections().close(connectionOf(line));
}

void mute(CommandLine& line)
{
    // The mark belongs to the socket and not to the user, so signing in on a new one ends the
    // silence.
    line.server.connections().mute(connectionOf(line));
}

void unmute(CommandLine& line)
{
    line.server.connections().mute(connectionOf(line), false);
}

void ping(CommandLine& line)
{
    line.server.connections().send(connectionOf(line), {GROUP.COMMON, TYPE.NOOP, CODE.SERVER_REQUEST});
}

}  // namespace

void addFaults(Server& server)
{
    server.console().add({
        {"drop USER", "close the user's socket", drop},
        {"mute USER", "let nothing through the user's present socket", mute},
        {"unmute USER", "let it through again", unmute},
        {"ping USER", "ask the keep-alive question", ping},
    });
}

}  // namespace local_server
