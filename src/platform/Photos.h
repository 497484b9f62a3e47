#pragma once

#include "base/Callback.h"
#include "platform/Service.h"

#include <string>

namespace platform {

class Photos : public Service {
public:
    enum class Source { Library, Camera };

    [[nodiscard]] virtual bool has(Source source) const = 0;

    /// Reports the absolute path of the picture that the user chose, or nothing at all when none was chosen.
    virtual void choose(Source source, base::Callback<const std::string&> onChosen) = 0;
};

}  // namespace platform
