#pragma once

#include "base/Record.h"

#include <chrono>

namespace core {

/// A moment in whole seconds. It is stored as the seconds since 1970.
using TimeStamp = std::chrono::sys_seconds;

}  // namespace core

template <>
struct base::JsonCodec<core::TimeStamp> {
    static Json write(core::TimeStamp time) { return toJson(time.time_since_epoch()); }

    static bool read(const Json& json, core::TimeStamp& time)
    {
        const auto elapsed = fromJson<std::optional<std::chrono::seconds>>(json);
        if (elapsed)
            time = core::TimeStamp(*elapsed);
        return elapsed.has_value();
    }
};
