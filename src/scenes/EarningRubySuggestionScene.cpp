/*
 * Shows the free-Ruby box and turns each choice in it into a call on the services or a further
 * dialog, once the overlay has been hidden.
 */
#include "scenes/EarningRubySuggestionScene.h"

#include "scenes/Services.h"
#include "views/free_ruby/EarningRubyView.h"

namespace scenes {

void EarningRubySuggestionScene::createScene()
{
    BaseScene::createScene();
    auto& view = group().add<EarningRubyView>();
    view.dialogEvent.listen(lifetime(), [this](EarningRubyView::Event event) {
        using enum EarningRubyView::Event;
        if (event == Close)
            return close();
        hideOverlay();
        auto& offers = services().freeRuby;
        switch (event) {
        case InviteFriends: return offers.inviteFriends();
        case WatchVideo: return offers.watchVideo();
        case Rate: return offers.rate();
        case BuyRuby: return Navigation().showPaymentDialog();
        case Close: return;
        }
    });
}

void EarningRubySuggestionScene::close()
{
    // Copied before hideOverlay(), so that the call below does not depend on the overlay's
    // parameters still being there.
    const auto closeCallback = params<SharingParams>().closeCallback;
    hideOverlay();
    if (closeCallback)
        closeCallback();
}

}  // namespace scenes
