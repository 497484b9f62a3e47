/*
 * Builds the desktop's services from one set of options. The trust comes first, because the
 * sockets and the HTTP client are constructed from it.
 */
#include "platform/desktop/Desktop.h"

namespace platform::desktop {

Desktop::Desktop(const Options& options, const Post& post)
    : trust_(options.authorityFile), files_(options.profileFolder + "/documents", options.resourceFolder),
      credentials_(options.profileFolder), sockets_(trust_), http_(trust_, options.webAddress, post), loopback_(post),
      sound_(options.resourceFolder), device_(options.profileFolder, options.appVersion), photos_(post),
      webView_(options.webAddress, options.screenShape, post)
{
}

}  // namespace platform::desktop
