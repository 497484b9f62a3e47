/*
 * Hashes and converts byte strings by copying them into a QByteArray, letting Qt do the work and
 * copying the result out.
 */
#include "engine/Codecs.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace engine {
namespace {

QByteArray toBytes(std::string_view text)
{
    // The length goes along, so zero bytes inside the text survive.
    return {text.data(), static_cast<qsizetype>(text.size())};
}

}  // namespace

std::string md5Hex(std::string_view bytes)
{
    return QCryptographicHash::hash(toBytes(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::string base64(std::string_view bytes)
{
    return toBytes(bytes).toBase64().toStdString();
}

std::string base64Decoded(std::string_view text)
{
    // Characters outside the Base64 alphabet are skipped, so malformed text yields some bytes
    // rather than an error.
    return QByteArray::fromBase64(toBytes(text)).toStdString();
}

std::string percentEncoded(std::string_view text)
{
    return toBytes(text).toPercentEncoding().toStdString();
}

std::string percentDecoded(std::string_view text)
{
    return QByteArray::fromPercentEncoding(toBytes(text)).toStdString();
}

}  // namespace engine
