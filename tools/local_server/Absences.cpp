/*
 * Starts a timer when a user goes offline and drops it when he comes back; both listeners share
 * one map of timers.
 */
#include "local_server/Absences.h"

#include "local_server/Connections.h"
#include "local_server/Schedule.h"

#include <map>
#include <memory>

namespace local_server {

void leaveAfterAbsence(Server& server, std::function<void(Account&)> leave)
{
    // The timers of the users who are offline, by name.
    auto absences = std::make_shared<std::map<std::string, base::Lifetime>>();
    // Erasing the entry ends the Lifetime to which the timer is tied, so leave is not called.
    server.connections().cameOnline.listen(server.lifetime(),
                                           [absences](const std::string& name) { absences->erase(name); });
    server.connections().wentOffline.listen(
        server.lifetime(), [&server, absences, leave = std::move(leave)](const std::string& name) {
            server.schedule().after((*absences)[name], reconnectionGrace, [&server, leave, name] {
                // Looked up by name only now, so no pointer is kept through the 90 seconds.
                if (auto* user = server.accounts().find(name))
                    leave(*user);
            });
        });
}

}  // namespace local_server
