#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

/// Cuts a stream of JSON objects into their texts by brace depth, looking at each byte once.
/// What stands between objects is dropped.
class Framer {
public:
    static constexpr std::size_t maxBufferSize = std::size_t{8} * 1024 * 1024;

    /// Once the stream ends balanced, gives every object since it last did (perhaps none) and starts afresh.
    /// Until then gives nothing, holding back even the objects that are complete.
    std::optional<std::vector<std::string>> feed(std::string_view bytes);

    /// Too much has come without ending balanced. Nothing is given any more; the connection should be closed.
    bool overflowed() const { return buffered_ > maxBufferSize; }

    void reset() { *this = {}; }

private:
    void scan(char byte);

    std::vector<std::string> complete_;
    std::string current_;
    std::size_t buffered_ = 0;
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
};

/// The objects in a whole text; nothing when it is empty or ends inside one.
std::optional<std::vector<std::string>> parseMessage(std::string_view text);

}  // namespace protocol
