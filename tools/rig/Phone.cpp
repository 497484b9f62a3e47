/*
 * Wires one test device together: the sandbox shows its sheets through the scripted ones, and the
 * platform comes last, built from members that already exist.
 */
#include "rig/Phone.h"

#include "platform/desktop/Disk.h"

namespace rig {

Phone::Phone(platform::Sockets& sockets, platform::Http& http)
    : files(folder.path() + "/documents", platform::desktop::resourceFolder()),
      sandbox(std::bind_front(&ScriptedSheets::show, &sheets), post, http),
      platform{files,  credentials, sockets,       http,        loopback,     sound,       device,
               photos, webView,     sandbox.store, sandbox.ads, sandbox.push, sandbox.sms, sandbox.social}
{
}

}  // namespace rig
