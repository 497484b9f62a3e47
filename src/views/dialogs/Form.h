#pragma once

#include "views/Label.h"
#include "views/TextField.h"

/// The centred column of sections, rows and fields on a page (see Page.h).
namespace views::form {

inline constexpr double gap = 8;

[[nodiscard]] double rowWidth();
[[nodiscard]] double leftEdge();
[[nodiscard]] double rightEdge();

/// The middle of a row under a section's rule; rows count from 0.
[[nodiscard]] Point rowAt(double ruleY, int row);

/// A stored value as the placeholder of its field, or `label` when there is none.
[[nodiscard]] std::string hintOf(const std::optional<std::string>& value, const std::string& label);

// Each of these is as wide as the column.
Label& addSection(Group& page, std::string title, double ruleY);
TextField& addField(Group& page, TextField::Options options);
void addChangeButton(Group& page, Point at, std::function<void()> action);

}  // namespace views::form
