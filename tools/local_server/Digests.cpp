/*
 * Wraps OpenSSL's digests and random bytes and gives their results as hexadecimal text.
 */
#include "local_server/Digests.h"

#include <fmt/format.h>

#include <array>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace local_server {
namespace {

std::string hex(const unsigned char* bytes, std::size_t count)
{
    // Two digits for each byte, so 5 becomes "05" and the length stays fixed: 32 for md5, 64 for
    // sha256.
    return fmt::format("{:02x}", fmt::join(bytes, bytes + count, ""));
}

std::string digest(const EVP_MD* algorithm, std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> result{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), result.data(), &size, algorithm, nullptr) != 1)
        throw std::runtime_error("cannot compute a digest");
    return hex(result.data(), size);
}

}  // namespace

std::string md5(std::string_view bytes)
{
    return digest(EVP_md5(), bytes);
}

std::string sha256(std::string_view bytes)
{
    return digest(EVP_sha256(), bytes);
}

std::string randomSecret()
{
    std::array<unsigned char, 16> bytes{};
    // 16 bytes make 32 digits. A failure throws, as the array would otherwise still hold its
    // zeros.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("no random bytes to be had");
    return hex(bytes.data(), bytes.size());
}

}  // namespace local_server
