/*
 * Answers at once with the path of a picture that can be shown, and fetches the real one in the
 * background when it is not stored. Server and Facebook pictures go from picture through fetch to
 * download, and finish writes the file and tells those who wait. downloads_ lists the waiters
 * under the file name, so callers who want the same file share one request. Names come from
 * outside, so isPictureName is asked before a file is looked up or written.
 */
#include "core/ResourceProvider.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Assets.h"
#include "core/util/Text.h"
#include "engine/Group.h"
#include "platform/Files.h"
#include "platform/Http.h"

#include <algorithm>
#include <cctype>

namespace core {
namespace {

constexpr engine::Size avatarSize{30, 30};
constexpr engine::Size facebookSize{40, 40};

// The word may stand anywhere in the text. Avatars without it are built-in numbers or get the
// placeholder.
bool isServerPath(std::string_view avatar)
{
    return avatar.find("avatar") != std::string_view::npos;
}

bool isBuiltIn(const std::string& avatar)
{
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    // The length and digit tests come first because stoi throws on text without a number. "007"
    // gives 7, which is then compared with the highest built-in number.
    return avatar.size() == 3 && std::ranges::all_of(avatar, isDigit) && std::stoi(avatar) <= Constants::TOTAL_AVATAR;
}

/// A whole path as one file name.
std::string flattened(std::string_view path)
{
    // For example, "a/b.png" becomes "a__b.png".
    std::string name;
    for (const char c : path)
        name += c == '/' ? "__" : std::string(1, c);
    return name;
}

std::string builtInPicture(const std::string& avatar)
{
    return Util::getAvatarPath(avatar + ".png");
}

std::string placeholder()
{
    return builtInPicture("000");
}

}  // namespace

// Accepts "A1.PNG" but not "a/b.png", whose slash would lead into another directory, nor ".png",
// which starts with a dot. The comparison is done on a lower-case copy.
bool isPictureName(std::string name)
{
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool isPlain = name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-.") == std::string::npos;
    return isPlain && !name.starts_with('.') &&
           (name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg"));
}

/// Where a picture is fetched from, and the name it is kept under. Both come from outside, unchecked.
struct ResourceProvider::Source {
    std::string address;
    std::string name;
};

std::string ResourceProvider::avatarPicture(const std::string& avatar, OnLoaded onLoaded)
{
    // The callback matters only for a picture that has to be downloaded. For a stored or built-in
    // one the returned path is already the final one, and onLoaded is not called.
    if (isServerPath(avatar))
        return picture(onServer(avatar), {avatar, std::move(onLoaded)});
    return isBuiltIn(avatar) ? builtInPicture(avatar) : placeholder();
}

std::string ResourceProvider::freshAvatarPicture(const std::string& avatar, OnLoaded onStored)
{
    if (!isServerPath(avatar))
        return avatarPicture(avatar);
    // Named after the whole path, and downloaded even if such a file exists, since the picture may
    // have changed. The callback gets the path of the stored file, not the avatar as elsewhere.
    const Source source{onServer(avatar).address, flattened(avatar)};
    download(source, {files_.path(source.name), std::move(onStored)});
    return placeholder();
}

std::string ResourceProvider::facebookPicture(const std::string& address, OnLoaded onLoaded)
{
    return picture({address, Util::extractFacebookImageName(address)}, {address, std::move(onLoaded)});
}

engine::Image& ResourceProvider::getImage(engine::Group& parent, const std::string& avatar, OnLoaded onLoaded)
{
    return getImageWithSize(parent, avatar, avatarSize, std::move(onLoaded));
}

engine::Image& ResourceProvider::getImageWithSize(engine::Group& parent, const std::string& avatar, engine::Size size,
                                                  OnLoaded onLoaded)
{
    return parent.addImage(avatarPicture(avatar, std::move(onLoaded)), size);
}

engine::Image& ResourceProvider::getFacebookImage(engine::Group& parent, const std::string& address, OnLoaded onLoaded)
{
    return parent.addImage(facebookPicture(address, std::move(onLoaded)), facebookSize);
}

bool ResourceProvider::checkFileExist(const std::string& avatar) const
{
    // Avatars that are not on the server need no download, so they count as present.
    return !isServerPath(avatar) || isStored(onServer(avatar));
}

bool ResourceProvider::doesFileExist(const std::string& name) const
{
    return files_.exists(name);
}

void ResourceProvider::downloadAvatar(const std::string& avatar, OnLoaded onLoaded)
{
    // onLoaded is not called when the picture is already stored.
    if (isServerPath(avatar))
        fetch(onServer(avatar), {avatar, std::move(onLoaded)});
}

void ResourceProvider::downloadAvatarlist(const std::vector<std::string>& paths)
{
    for (const auto& path : paths)
        fetch(onServer(path), {});
}

ResourceProvider::Source ResourceProvider::onServer(const std::string& path)
{
    // Read on each call, so the address follows the server that is currently chosen.
    const auto& host = global().HOST;
    return {host ? Constants::avatarSite(*host) + "/" + path : "", Util::extractImageName(path)};
}

bool ResourceProvider::isStored(const Source& source) const
{
    return isPictureName(source.name) && doesFileExist(source.name);
}

std::string ResourceProvider::picture(const Source& source, Waiter waiter)
{
    if (isStored(source))
        return files_.path(source.name);
    fetch(source, std::move(waiter));
    return placeholder();
}

void ResourceProvider::fetch(const Source& source, Waiter waiter)
{
    if (!isStored(source))
        download(source, std::move(waiter));
}

void ResourceProvider::download(const Source& source, Waiter waiter)
{
    // A refused request drops its waiter without a call, and the caller keeps the placeholder.
    if (!isPictureName(source.name) || !Util::isWebAddress(source.address))
        return;

    auto& waiters = downloads_[source.name];
    waiters.push_back(std::move(waiter));
    // The first waiter starts the request and later ones only join the list: three calls for one
    // name send one request.
    if (waiters.size() > 1)
        return;

    platform::HttpRequest request;
    request.url = source.address;
    // The name is copied into the callback because the source may be gone when the response comes.
    http_.request(std::move(request),
                  {lifetime_, [this, name = source.name](const auto& response) { finish(name, response); }});
}

void ResourceProvider::finish(const std::string& name, const platform::HttpResponse& response)
{
    // Taken out before anything else, so that after a failure the next call starts a new request,
    // and a callback that asks for the same name does not change the list being walked.
    const auto waiters = downloads_.extract(name);
    // Has to be asked before the write, after which the file would exist in any case. Replacing a
    // picture does not raise the count of stored ones.
    const bool isNew = !files_.exists(name);
    if (!response.ok() || response.body.empty() || !files_.write(name, response.body))
        return;

    if (isNew)
        ++global().settings.amountAvatarStore;
    // Each waiter gets back the text it registered with, which may differ between callers who
    // share the file.
    for (const auto& [asked, onLoaded] : waiters.mapped())
        onLoaded(asked);
}

}  // namespace core
