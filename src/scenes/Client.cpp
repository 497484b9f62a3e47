/*
 * Builds the client around its services: the two bars go on the stage's top layer, the global
 * object points at them, and then the screens are registered.
 */
#include "scenes/Client.h"

#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "scenes/Screens.h"
#include "views/widget/MessageBarView.h"
#include "views/widget/NotificationBarView.h"

namespace scenes {

using engine::runtime;

Client::Client(const platform::Platform& platform, const Constants::HostOverrides& hosts)
    : application_(platform, hosts)
{
    engine::Group& top = runtime().stage().topLayer();
    global().notificationBar = &top.add<views::NotificationBarView>();
    global().messageBarView = &top.add<views::MessageBarView>();
    registerScreens(runtime().scenes());
}

Client::~Client()
{
    // Screens and views use the services to the last, so they go first.
    runtime().scenes().closeAll();
    // Clears the bars while `application_` still exists, since members are destroyed only after
    // this body.
    runtime().handle([] { runtime().stage().topLayer().clear(); });
}

}  // namespace scenes
