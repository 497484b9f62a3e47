/*
 * Keeps depth, string and escape state from one feed to the next, so a chunk may end anywhere in
 * an object, even inside a string or after a backslash.
 */
#include "protocol/Framer.h"

namespace protocol {

std::optional<std::vector<std::string>> Framer::feed(std::string_view bytes)
{
    buffered_ += bytes.size();
    if (bytes.empty() || overflowed())
        return std::nullopt;
    for (const char byte : bytes)
        scan(byte);
    if (depth_ != 0)
        return std::nullopt;
    auto objects = std::move(complete_);
    reset();
    return objects;
}

void Framer::scan(char byte)
{
    if (byte == '"' && !escaped_)
        inString_ = !inString_;
    // An escaped backslash escapes nothing itself, so in "a\\" the last quote still closes the
    // string.
    escaped_ = byte == '\\' && !escaped_;

    if (byte == '{' && !inString_)
        ++depth_;
    // Stands between the two brace checks so that both the opening and the closing brace land in
    // current_.
    if (depth_ > 0)
        current_ += byte;
    if (byte == '}' && !inString_ && --depth_ == 0) {
        complete_.push_back(std::move(current_));
        current_.clear();
    }
}

std::optional<std::vector<std::string>> parseMessage(std::string_view text)
{
    return Framer().feed(text);
}

}  // namespace protocol
