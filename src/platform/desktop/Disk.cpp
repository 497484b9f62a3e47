#include "platform/desktop/Disk.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace platform::desktop {
namespace {

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string resourceFolder()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../resources").lexically_normal();
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // Read whole at its size, in place of a stream that grows as it goes: the start reads a dozen files.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes)
{
    // The dot keeps what a crash leaves behind from counting as a document.
    std::string draft = path.substr(0, path.rfind('/') + 1) + ".draft-XXXXXX";
    const int file = ::mkstemp(draft.data());
    if (file < 0)
        return false;

    const bool stored = writeAll(file, bytes) && ::fdatasync(file) == 0;
    if (::close(file) == 0 && stored && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    return false;
}

}  // namespace platform::desktop
