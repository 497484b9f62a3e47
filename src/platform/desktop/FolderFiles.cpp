/*
 * Keeps documents as files directly in one folder and reads resources from another. Document names
 * are checked by isPlain before they become paths: path() turns a refused name into an empty
 * string, on which the file calls fail, so reading, removing and renaming need no check of their
 * own.
 */
#include "platform/desktop/FolderFiles.h"

#include "platform/desktop/Disk.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

bool isPlain(std::string_view name)
{
    // The leading dot rules out ".." as well as the drafts of replaceFile. The suffix sv keeps the
    // null character in the set, where a bare literal would end before it.
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

/// A disk that is full or read-only is no reason not to play.
bool refusesWriting(const std::error_code& error)
{
    using enum std::errc;
    return error == no_space_on_device || error == read_only_file_system || error == permission_denied;
}

}  // namespace

FolderFiles::FolderFiles(const std::string& documentsFolder, std::string resourceFolder)
    : documents_(fs::absolute(documentsFolder)), resources_(std::move(resourceFolder))
{
    std::error_code error;
    fs::create_directories(documents_, error);
    // Here the app goes on without saving; any other error ends the construction.
    if (refusesWriting(error))
        std::fprintf(stderr, "Nothing will be saved in %s: %s\n", documents_.c_str(), error.message().c_str());
    else if (error)
        throw std::system_error(error, documents_);
}

std::optional<std::string> FolderFiles::read(std::string_view name) const
{
    return exists(name) ? readFile(path(name)) : std::nullopt;
}

bool FolderFiles::write(std::string_view name, std::string_view bytes)
{
    // Checked here as well, because replaceFile would make its draft in the working directory if
    // it were given an empty path.
    return isPlain(name) && replaceFile(path(name), bytes);
}

bool FolderFiles::exists(std::string_view name) const
{
    std::error_code ignored;
    return fs::is_regular_file(path(name), ignored);
}

bool FolderFiles::remove(std::string_view name)
{
    return std::remove(path(name).c_str()) == 0;
}

bool FolderFiles::rename(std::string_view from, std::string_view to)
{
    return std::rename(path(from).c_str(), path(to).c_str()) == 0;
}

std::vector<std::string> FolderFiles::list() const
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(documents_, ignored)) {
        // exists() applies the rule for names too, so drafts, other dot files and folders are left
        // out.
        if (std::string name = entry.path().filename(); exists(name))
            names.push_back(std::move(name));
    }
    // A directory is walked in no particular order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::string FolderFiles::path(std::string_view name) const
{
    return isPlain(name) ? documents_ + '/' + std::string(name) : std::string();
}

std::optional<std::string> FolderFiles::readResource(std::string_view path) const
{
    return readFile(resources_ + '/' + std::string(path));
}

}  // namespace platform::desktop
