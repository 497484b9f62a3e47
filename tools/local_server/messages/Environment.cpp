/*
 * Tells clients, signed in or not, the environment kept in the shared Offer, whose country the
 * console can change.
 */
#include "local_server/Features.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"

namespace local_server {

using namespace protocol;

namespace {

void sendEnvironment(const Request& request)
{
    request.succeed(request.server.state<Offer>().environment);
}

void setCountry(CommandLine& line)
{
    // The typed name is a key in the table of country codes. For an unknown one there is no code
    // to read, so readJson fails and the command is refused.
    const auto country = base::toJson(GAME_DATA.COUNTRY_CODES)[line.word()];
    if (!base::readJson(country, line.server.state<Offer>().environment.countryCode))
        CommandLine::refuse("the countries are US, VIET_NAM, CHINA, HONGKONG and TAIWAN");
}

}  // namespace

void addEnvironment(Server& server)
{
    server.handle(GROUP.COMMON, {{TYPE.GET_ENVIRONMENT, sendEnvironment, Access::Anyone}});
    server.console().add({{"country NAME", "say where devices are: US, VIET_NAM, CHINA...", setCountry}});
}

}  // namespace local_server
