#pragma once

#include "Dice.h"
#include "base/Json.h"

#include <string_view>

namespace soak {

/// The file that some forged names try to reach, from the documents folder and from elsewhere.
inline constexpr std::string_view strayFile = "outside.png";

/// One way to spoil one field of a message.
struct Forgery {
    std::vector<std::string> path;  ///< Keys, and for an array the item's index.
    std::string replacement;        ///< Raw text, which need not be JSON; empty to remove the field.

    /// The message's text with the field spoilt.
    [[nodiscard]] std::string appliedTo(const base::Json& message) const;

    /// Short enough for a failure's message.
    [[nodiscard]] std::string description() const;
};

/// Every field removed, retyped and inflated in every way. The first item of an array stands for the others.
[[nodiscard]] std::vector<Forgery> forgeriesOf(const base::Json& message);

/// The text of the message with anything from none to half of its data inflated, each field within its own type.
[[nodiscard]] std::string garbled(const base::Json& message, Dice& dice);

}  // namespace soak
