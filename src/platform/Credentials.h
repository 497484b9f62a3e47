#pragma once

#include "platform/Service.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Small secrets by name, kept where other users and apps cannot read them, and never in the documents folder.
class Credentials : public Service {
public:
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view name) const = 0;
    virtual void store(std::string_view name, std::string_view value) = 0;
    virtual void remove(std::string_view name) = 0;
};

}  // namespace platform
