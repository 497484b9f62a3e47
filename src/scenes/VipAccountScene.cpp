#include "scenes/VipAccountScene.h"

#include "core/Global.h"
#include "core/Network.h"
#include "protocol/VipAccount.h"
#include "views/vip/VipAccountView.h"

namespace scenes {
namespace {

/// The buy-Ruby overlay takes this one's place, so the way back cannot refer to the scene. The VIP overlay that it
/// reopens only hides when it is closed.
void reopenVipAccount()
{
    Navigation().showVipAccountDialog();
}

void exchange(int packId)
{
    global().network->tcpSend({GROUP.STORE, TYPE.PURCHASE_ACCUMULATED_POINT, protocol::PointPackPurchase{packId}});
}

}  // namespace

void VipAccountScene::createScene()
{
    BaseScene::createScene();
    auto& view = group().add<VipAccountView>();
    view.dialogEvent.listen(lifetime(), [this](const VipEvent& event) {
        using enum VipEvent::Type;
        switch (event.type) {
        case Close: return close();
        case BuyRuby: return showPaymentDialog({reopenVipAccount});
        case Exchange: return exchange(event.packId);
        }
    });
}

void VipAccountScene::close()
{
    if (const auto onBack = params<BackParams>().onBack)
        onBack();
    else
        hideOverlay();
}

}  // namespace scenes
