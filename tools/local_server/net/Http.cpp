/*
 * Reads HTTP/1.x requests from the front of a byte buffer and formats the responses. Parsing keeps
 * no state: the caller passes the whole buffer again as it grows, gets Unfinished until a full
 * request is there, and then drops `length` bytes to reach the next one.
 */
#include "local_server/net/Http.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace local_server {
namespace {

constexpr std::size_t longestHead = std::size_t{16} * 1024;
constexpr std::size_t longestBody = std::size_t{16} * 1024 * 1024;
constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view headEnd = "\r\n\r\n";

/// Takes what stands before the separator off `text`, and the separator too.
std::string_view takeUpTo(std::string_view& text, std::string_view separator)
{
    // Without the separator, `part` is all of the text and the text ends up empty. "GET /
    // HTTP/1.1" split at a space gives "GET" and leaves "/ HTTP/1.1".
    const auto part = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), part.size() + separator.size()));
    return part;
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

HttpRequest parseHead(std::string_view head)
{
    auto requestLine = takeUpTo(head, lineEnd);
    HttpRequest request;
    request.method = takeUpTo(requestLine, " ");
    request.path = takeUpTo(requestLine, " ");
    request.version = requestLine;
    while (!head.empty()) {
        auto line = takeUpTo(head, lineEnd);
        // Names are stored in lower case, so later lookups must use lower case too.
        const std::string name = lowered(takeUpTo(line, ":"));
        // A value of nothing but spaces finds no other character; the minimum then turns it into
        // an empty value instead of an out-of-range position.
        request.headers[name] = line.substr(std::min(line.size(), line.find_first_not_of(' ')));
    }
    return request;
}

std::optional<std::size_t> bodySize(const HttpRequest& request)
{
    const auto header = request.headers.find("content-length");
    if (header == request.headers.end())
        return 0;
    const auto& digits = header->second;
    std::size_t size = 0;
    const auto error = std::from_chars(digits.data(), digits.data() + digits.size(), size).ec;
    // No digits, a minus sign or a number too large for size_t is an error, which the caller
    // reports as Malformed.
    return error == std::errc() && size <= longestBody ? std::optional(size) : std::nullopt;
}

}  // namespace

std::variant<HttpRequest, HttpTrouble> parseHttpRequest(std::string_view bytes)
{
    // The blank line must end within the first 16384 bytes. A shorter buffer may still receive it;
    // one that long cannot.
    if (bytes.substr(0, longestHead).find(headEnd) == std::string_view::npos)
        return bytes.size() < longestHead ? HttpTrouble::Unfinished : HttpTrouble::Malformed;

    const std::size_t before = bytes.size();
    // `bytes` now starts at the body, so the difference in size counts the head with its blank
    // line. A head of 60 bytes and a body of 5 make a length of 65.
    auto request = parseHead(takeUpTo(bytes, headEnd));
    const std::size_t headSize = before - bytes.size();
    const auto size = bodySize(request);
    if (!size || !request.path.starts_with('/'))
        return HttpTrouble::Malformed;
    if (bytes.size() < *size)
        return HttpTrouble::Unfinished;
    // Whatever follows the body belongs to the next request and is left to the caller.
    request.body = bytes.substr(0, *size);
    request.length = headSize + *size;
    return request;
}

bool keepsConnection(const HttpRequest& request)
{
    const auto header = request.headers.find("connection");
    const std::string asked = header == request.headers.end() ? "" : lowered(header->second);
    // Any version other than HTTP/1.1 has to ask for the connection to be kept.
    return request.version == "HTTP/1.1" ? asked != "close" : asked == "keep-alive";
}

std::string httpText(const HttpResponse& response, bool keepConnection)
{
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}",
                       response.status, response.status == 200 ? "OK" : "Error", response.contentType,
                       response.body.size(), keepConnection ? "keep-alive" : "close", response.body);
}

}  // namespace local_server
