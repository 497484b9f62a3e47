#pragma once

#include "platform/WebView.h"

namespace platform::desktop {

/// Shows each page in a process of its own, the program "velmarind-web-page" beside the running one, whose window
/// lies inside the app's. Start-up never pays for a browser engine, and no page can take the game down with it.
class ProcessWebView : public WebView {
public:
    /// Unless `webAddress` is empty, a plain-HTTP page is opened at that "host:port" instead of its own.
    /// The screen, `screenShape` times as wide as high, is taken to be fitted into the middle of the app's window.
    ProcessWebView(std::string webAddress, double screenShape, Post post);

    [[nodiscard]] std::unique_ptr<WebPage> open(const std::string& url, Area area,
                                                base::Callback<const std::string&> onError) override;

private:
    std::string webAddress_;
    double screenShape_;
    Post post_;
};

}  // namespace platform::desktop
