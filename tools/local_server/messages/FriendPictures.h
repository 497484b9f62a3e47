#pragma once

#include "local_server/Request.h"

namespace local_server {

/// The sandbox's social network names a picture for each friend on the web host: a silhouette on a disc whose colour
/// follows the friend's number, so that neighbours in the picker can be told apart.
HttpResponse serveFriendPicture(const HttpRequest& request);

}  // namespace local_server
