#pragma once

#include "platform/Service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The app's documents folder, and its read-only resources. A document has a plain file name: one that is empty,
/// starts with a dot or holds a separator names nothing, so every operation on it fails.
class Files : public Service {
public:
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view name) const = 0;

    /// Replaces the document whole or not at all, even if the app dies meanwhile.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;

    [[nodiscard]] virtual bool exists(std::string_view name) const = 0;
    virtual bool remove(std::string_view name) = 0;

    /// Replaces a document called `to`.
    virtual bool rename(std::string_view from, std::string_view to) = 0;

    /// The names of all documents, sorted.
    [[nodiscard]] virtual std::vector<std::string> list() const = 0;

    /// The absolute path of a document, for showing it as a picture. Empty for a name that is not plain.
    [[nodiscard]] virtual std::string path(std::string_view name) const = 0;

    /// `path` is relative to the resource folder: "assets/text/en/text.json".
    [[nodiscard]] virtual std::optional<std::string> readResource(std::string_view path) const = 0;
};

}  // namespace platform
