/*
 * Stores documents under bare names in one folder and reads resources by their path below another.
 */
#pragma once

#include "platform/Files.h"

namespace platform::desktop {

class FolderFiles : public Files {
public:
    /// Makes the documents folder if need be, and throws when it cannot.
    FolderFiles(const std::string& documentsFolder, std::string resourceFolder);

    [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    [[nodiscard]] bool exists(std::string_view name) const override;
    bool remove(std::string_view name) override;
    // Takes the place of a document already named `to`.
    bool rename(std::string_view from, std::string_view to) override;
    [[nodiscard]] std::vector<std::string> list() const override;
    // Empty when the name is empty, starts with a dot or contains a slash, backslash or null
    // character.
    [[nodiscard]] std::string path(std::string_view name) const override;
    [[nodiscard]] std::optional<std::string> readResource(std::string_view path) const override;

private:
    // Absolute, so a later change of the working directory does not move the documents.
    std::string documents_;
    std::string resources_;
};

}  // namespace platform::desktop
