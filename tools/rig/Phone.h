#pragma once

#include "platform/Platform.h"
#include "platform/desktop/FolderFiles.h"
#include "platform/sandbox/Sandbox.h"
#include "rig/Fakes.h"
#include "rig/TemporaryFolder.h"

namespace platform {
class Http;
}

namespace rig {

/// A device for tests. Its documents are real files in a temporary folder, so that they can be shown as pictures.
struct Phone {
    Phone(platform::Sockets& sockets, platform::Http& http);

    TemporaryFolder folder;
    platform::desktop::FolderFiles files;
    FakeCredentials credentials;
    FakeLoopback loopback;
    FakeSound sound;
    FakeDevice device;
    FakePhotos photos;
    FakeWebView webView;
    ScriptedSheets sheets;
    platform::sandbox::Sandbox sandbox;

    const platform::Platform platform;
};

}  // namespace rig
