#include "core/Alert.h"

#include "base/ScopeExit.h"
#include "core/Constants.h"
#include "core/constants/Edition.h"
#include "core/util/Assets.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "platform/Sound.h"

namespace core {

void Alert::show(std::string message, std::vector<std::string> buttons, base::Callback<int> onClick)
{
    if (std::exchange(isOpen_, true))
        return;

    sound_.playEffect(Util::getSoundPath("alert.mp3"));
    const auto onAnswer = [this, onClick = std::move(onClick)](int button) {
        const base::ScopeExit close([this] { isOpen_ = false; });
        onClick(button);
    };
    engine::runtime().alerts().show({.title = AppIdentifier::APP_NAME,
                                     .message = std::move(message),
                                     .buttons = std::move(buttons),
                                     .mainButton = Constants::MUI.OK_BUTTON_LABEL},
                                    {lifetime_, onAnswer});
}

}  // namespace core
