#pragma once

#include "base/Record.h"

namespace core {

enum class Language { Vietnamese, English, Chinese };

/// "vi", "en" or "cn": the language's name on the wire, in the settings and among the resources.
[[nodiscard]] std::string codeOf(Language language);

/// The language of the user's settings.
[[nodiscard]] Language currentLanguage();

}  // namespace core

template <>
struct base::JsonCodec<core::Language> {
    static Json write(core::Language language);
    static bool read(const Json& json, core::Language& language);
};
