/*
 * Puts a header of the app's own above a platform web page that fills the rest. The page is opened
 * in the constructor, and from then on each frame checks whether it may be visible. An address
 * that is refused leaves just the header and an alert, and the user closes the dialog.
 */
#include "views/dialogs/WebViewPaymentDialog.h"

#include "core/Global.h"
#include "core/util/Text.h"
#include "engine/Alerts.h"
#include "engine/Stage.h"
#include "platform/WebView.h"
#include "views/Controls.h"

namespace views {
namespace {

constexpr double headerHeight = 40;

void showLoadError(const std::string& reason)
{
    engine::runtime().alerts().show({"Error!", reason, {"OK"}});
}

platform::WebView::Area areaUnderHeader()
{
    // The area is given in fractions of the real screen height, not in stage units: on a screen
    // 480 high the page starts at 40 / 480, about 0.083.
    const double screenHeight = engine::runtime().stage().screen().height;
    return {.y = headerHeight / screenHeight, .height = (HEIGHT - headerHeight) / screenHeight};
}

}  // namespace

WebViewPaymentDialog::WebViewPaymentDialog(const std::string& address)
{
    addRect({WIDTH, HEIGHT}, screenCenter(), palette::white).blockTouches();
    addHeader();
    if (!Util::isWebAddress(address)) {
        showLoadError(MUI.SERVICE_ERROR_LABEL);
        // Leaves page_ empty and skips the frame listener below, which uses page_ without checking
        // it.
        return;
    }

    page_ = global().platform.webView.open(address, areaUnderHeader(), {lifetime(), showLoadError});
    engine::runtime().enterFrame.listen(lifetime(), [this] { followVisibility(); });
}

// Defined here because destroying page_ needs the complete WebPage, which the header only
// declares.
WebViewPaymentDialog::~WebViewPaymentDialog() = default;

void WebViewPaymentDialog::addHeader()
{
    addRect({WIDTH, headerHeight}, {}, palette::panel, anchor::TopLeft);
    add<Button>(
        {.at = {STANDARD_SIZE, headerHeight / 2}, .images = withHighlight("btn_left_arrow"), .onRelease = [this] {
             if (page_)
                 page_->goBack();
         }});
    add<Button>({.at = {WIDTH - STANDARD_SIZE / 2, headerHeight / 2},
                 .images = withHighlight("btn_close"),
                 .onRelease = [this] { close(); }});
}

/// The web page lies above all that the app draws, so it has to make way for alerts.
void WebViewPaymentDialog::followVisibility()
{
    const bool isVisible = isShown() && !engine::runtime().alerts().isModal();
    // The exchange stores the new state and returns the old one, so the platform is called on a
    // change and not in every frame.
    if (isVisible != std::exchange(isPageVisible_, isVisible))
        page_->setVisible(isVisible);
}

}  // namespace views
