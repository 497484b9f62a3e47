#pragma once

#include "base/Callback.h"
#include "engine/Group.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The labels of an alert's buttons, and the one that stands out: the affirmative one. The caller names it by its
/// place, since no label tells it in every language.
struct AlertButtons {
    /// One button, which stands out.
    AlertButtons(std::string only) : labels{std::move(only)} {}

    /// `main` is counted from 1, as answers are.
    AlertButtons(std::vector<std::string> labels, int main) : labels(std::move(labels)), main(main) {}

    std::vector<std::string> labels;  ///< One to three.
    int main = 1;
};

struct AlertOptions {
    std::string title;
    std::string message;
    AlertButtons buttons;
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
