#pragma once

#include "base/Callback.h"
#include "platform/Service.h"

#include <string>
#include <vector>

namespace platform::sandbox {

/// Stands where a real service would show its own dialog, and lets the person choose the outcome.
struct Sheet {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Shows a sheet, and answers later with the number of the button pressed, counted from 1.
using ShowSheet = std::function<void(const Sheet&, base::Callback<int>)>;

/// How a make-believe service talks to the person and to the app. Whatever is pending ends with it.
class Sheets {
public:
    struct Choice {
        std::string label;
        std::function<void()> action = [] {};
    };

    Sheets(std::string service, ShowSheet show, Post post);

    /// The usual outcome comes first here, and last on the sheet, where an alert has its main button.
    void ask(std::string message, std::vector<Choice> choices) const;

    /// Answers without asking.
    void later(std::function<void()> action) const;

private:
    std::string service_;
    ShowSheet show_;
    Post post_;
    base::Lifetime lifetime_;
};

}  // namespace platform::sandbox
