/*
 * Converts texts to and from Base64 and the web form encoding, using the engine's codecs.
 */
#include "core/util/Encodings.h"

#include "core/util/Text.h"
#include "engine/Codecs.h"

namespace Util {

std::string encodeBase64(std::string_view bytes)
{
    return engine::base64(bytes);
}

std::string decodeBase64(std::string_view text)
{
    return engine::base64Decoded(text);
}

std::string url_encode(std::string_view text)
{
    return replaceAll(engine::percentEncoded(replaceAll(text, "\n", "\r\n")), "%20", "+");
}

std::string url_decode(std::string_view text)
{
    // Pluses must become blanks before the decoding, or a real plus, sent as %2B, would turn into
    // a blank too.
    return replaceAll(engine::percentDecoded(replaceAll(text, "+", " ")), "\r\n", "\n");
}

}  // namespace Util
