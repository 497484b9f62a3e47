#pragma once

#include "base/Callback.h"
#include "engine/Group.h"

#include <string>
#include <vector>

namespace engine {

struct AlertOptions {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  ///< One to three.
    std::string mainButton;            ///< The label of the one that stands out. Without such a button, the last does.
};

/// What the system shows above the whole app: alerts and the activity indicator. Neither blocks the loop; both take
/// every touch and key while they show.
class Alerts {
public:
    explicit Alerts(Group& layer) : layer_(layer) {}

    /// `onAnswer` gets the number of the button pressed, counted from 1. Alerts stack, the newest in front.
    /// Removing the returned alert closes it without an answer.
    DisplayObject& show(const AlertOptions& options, base::Callback<int> onAnswer = {});

    void setActivityIndicator(bool shown);
    [[nodiscard]] bool isActivityIndicatorShown() const { return static_cast<bool>(indicator_); }

    /// An alert or the indicator is up.
    [[nodiscard]] bool isModal() const { return !layer_.children().empty(); }

private:
    Group& layer_;
    base::Handle<Group> indicator_;
};

}  // namespace engine
