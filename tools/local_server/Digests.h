#pragma once

#include <string>
#include <string_view>

namespace local_server {

// All give lower-case hexadecimal text.
std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);

/// 128 bits that cannot be guessed.
std::string randomSecret();

}  // namespace local_server
