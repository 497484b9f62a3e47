/*
 * Raises the alert and the activity indicator straight through the engine's runtime, which is why
 * neither entry uses the studio it is given.
 */
#include "core/Constants.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using Constants::MUI;

void alert(Studio&)
{
    engine::runtime().alerts().show(
        {"Velmarind", MUI.SERVICE_ERROR_LABEL, {{MUI.OK_BUTTON_LABEL, MUI.EXIT_BUTTON_LABEL}, 1}});
}

void activityIndicator(Studio&)
{
    engine::runtime().alerts().setActivityIndicator(true);
}

const Entries entries{
    {"system-alert", alert},
    {"system-activity", activityIndicator},
};

}  // namespace
}  // namespace gallery
