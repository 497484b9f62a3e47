#pragma once

#include "platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/FolderFiles.h"
#include "platform/desktop/HttpClient.h"
#include "platform/desktop/KeyringCredentials.h"
#include "platform/desktop/MixerSound.h"
#include "platform/desktop/PhotoChooser.h"
#include "platform/desktop/ProcessWebView.h"
#include "platform/desktop/TcpSockets.h"
#include "platform/desktop/Trust.h"

namespace platform::desktop {

/// The services that are real on a Linux desktop. Make it after the toolkit.
class Desktop {
public:
    struct Options {
        std::string profileFolder;  ///< The documents are in its folder "documents".
        std::string resourceFolder;
        std::string authorityFile;  ///< One more authority for TLS to trust.
        std::string webAddress;     ///< The "host:port" that takes the place of every plain-HTTP host.
        std::string appVersion;
        double screenShape = 1;  ///< The width of the app's screen over its height.
    };

    /// Throws when the profile's folder or the authority cannot be used.
    Desktop(const Options& options, const Post& post);

    [[nodiscard]] Http& http() { return http_; }

    /// The whole platform, with the store, ads, push, SMS and social network of `outside`.
    [[nodiscard]] Platform with(auto& outside)
    {
        return {files_,  credentials_, sockets_,      http_,       loopback_,    sound_,      device_,
                photos_, webView_,     outside.store, outside.ads, outside.push, outside.sms, outside.social};
    }

private:
    Trust trust_;
    FolderFiles files_;
    KeyringCredentials credentials_;
    TcpSockets sockets_;
    HttpClient http_;
    TcpLoopback loopback_;
    MixerSound sound_;
    DesktopDevice device_;
    PhotoChooser photos_;
    ProcessWebView webView_;
};

}  // namespace platform::desktop
