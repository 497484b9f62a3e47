#pragma once

#include "views/Dialog.h"

namespace platform {
class WebPage;
}

namespace views {

/// The bank's payment page under a bar with a back and a close button. It closes itself and reports nothing.
class WebViewPaymentDialog : public Dialog {
public:
    /// Only an http or https address is opened; any other counts as a page that failed to load.
    explicit WebViewPaymentDialog(const std::string& address);
    ~WebViewPaymentDialog() override;

private:
    void addHeader();
    void followVisibility();

    std::unique_ptr<platform::WebPage> page_;
    bool isPageVisible_ = true;
};

}  // namespace views
