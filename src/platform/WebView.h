#pragma once

#include "base/Callback.h"
#include "platform/Service.h"

#include <memory>
#include <string>

namespace platform {

/// A web page on show. Destroying it closes it.
class WebPage : public Service {
public:
    /// One page back in its history, if there is one.
    virtual void goBack() = 0;

    /// The page lies above everything that the app draws: hide it while an alert must be seen.
    virtual void setVisible(bool visible) = 0;
};

class WebView : public Service {
public:
    /// In fractions of the screen's width and height, from its top left.
    struct Area {
        double x = 0;
        double y = 0;
        double width = 1;
        double height = 1;
    };

    /// Only "http" and "https" addresses load. `onError` gets the reason for each page that does not.
    [[nodiscard]] virtual std::unique_ptr<WebPage> open(const std::string& url, Area area,
                                                        base::Callback<const std::string&> onError) = 0;
};

}  // namespace platform
