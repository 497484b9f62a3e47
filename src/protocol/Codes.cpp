/*
 * Holds the six code tables and fills them from JSON, walking each table's fields() by name. Other
 * code sees them through const references, so a load changes the values in place and each
 * reference shows the new ones.
 */
#include "protocol/Codes.h"

namespace protocol {
namespace {

constinit Groups groups;
constinit MessageTypes types;
constinit MessageCodes codes;
constinit Errors errors;
constinit GameStatuses statuses;
constinit GameData gameData;

template <class T>
void load(const base::Json& json, T& target)
{
    if constexpr (base::Record<T>) {
        auto field = [&json](std::string_view name, auto& member) { load(json[name], member); };
        target.fields(field);
    } else if (!base::readJson(json, target)) {
        // Overwrites the build-time number, so a name whose value cannot be read does not go on
        // matching an old code.
        target = T{absentCode};
    }
}

}  // namespace

// Bound at compile time, so even a static initialiser elsewhere can follow these references,
// though it finds the build-time numbers.
constinit const Groups& GROUP = groups;
constinit const MessageTypes& TYPE = types;
constinit const MessageCodes& CODE = codes;
constinit const Errors& ERROR = errors;
constinit const GameStatuses& GAME_STATUS = statuses;
constinit const GameData& GAME_DATA = gameData;

void loadCodeTables(const std::function<base::Json(const std::string& path)>& readResource)
{
    const std::string folder = "network_constanst/";
    load(readResource(folder + "message-group.json"), groups);
    load(readResource(folder + "message-type.json"), types);
    load(readResource(folder + "message-code.json"), codes);
    load(readResource(folder + "error-code.json"), errors);
    load(readResource(folder + "game-status.json"), statuses);
    load(readResource(folder + "game-data.json"), gameData);
}

}  // namespace protocol
