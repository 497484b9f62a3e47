/*
 * Turns choices into a sheet and runs the action of the button pressed; that answer and the posted
 * actions are both bound to lifetime_.
 */
#include "platform/sandbox/Sheets.h"

#include <algorithm>

namespace platform::sandbox {

Sheets::Sheets(std::string service, ShowSheet show, Post post)
    : service_(std::move(service)), show_(std::move(show)), post_(std::move(post))
{
}

void Sheets::ask(std::string message, std::vector<Choice> choices) const
{
    // Buy, Fail, Cancel becomes Cancel, Fail, Buy, so button 3 runs Buy.
    std::ranges::reverse(choices);
    Sheet sheet{.title = "Sandbox: " + service_, .message = std::move(message)};
    for (const Choice& choice : choices)
        sheet.buttons.push_back(choice.label);
    // Buttons count from 1 and the list from 0; at() throws for a number outside the sheet.
    show_(sheet, {lifetime_, [choices = std::move(choices)](int button) { choices.at(button - 1).action(); }});
}

void Sheets::later(std::function<void()> action) const
{
    post_(base::Callback<>(lifetime_, std::move(action)));
}

}  // namespace platform::sandbox
