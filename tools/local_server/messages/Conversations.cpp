#include "local_server/Features.h"
#include "local_server/Server.h"

namespace local_server {

using namespace protocol;

void addConversations(Server& server)
{
    server.handle(GROUP.CONVERSATION,
                  {
                      {TYPE.GET_ALL_CONVERSATION, [](const Request& request) { request.succeed(base::Json::array()); }},
                  });
}

}  // namespace local_server
