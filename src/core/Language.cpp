/*
 * Turns languages into their short codes and back. The JSON codec reads and writes through codeOf,
 * so both directions agree.
 */
#include "core/Language.h"

#include "core/Global.h"

namespace core {

std::string codeOf(Language language)
{
    switch (language) {
    case Language::English: return "en";
    case Language::Chinese: return "cn";
    case Language::Vietnamese: break;
    }
    return "vi";
}

Language currentLanguage()
{
    return global().settings.language;
}

}  // namespace core

using core::Language;

base::Json base::JsonCodec<Language>::write(Language language)
{
    return codeOf(language);
}

bool base::JsonCodec<Language>::read(const Json& json, Language& language)
{
    for (const Language known : {Language::Vietnamese, Language::English, Language::Chinese}) {
        if (json.asString() == codeOf(known)) {
            language = known;
            return true;
        }
    }
    // Unknown codes and values that are not strings end here, and the caller's language keeps its
    // value.
    return false;
}
