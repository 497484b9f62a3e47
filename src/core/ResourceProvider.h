#pragma once

#include "base/Callback.h"
#include "engine/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Group;
class Image;
}  // namespace engine

namespace platform {
class Files;
class Http;
struct HttpResponse;
}  // namespace platform

namespace core {

/// A plain file name of a picture, which can stand for no record, hidden file or other folder.
[[nodiscard]] bool isPictureName(std::string name);

/// Users' pictures. An avatar is a built-in name, "000" to "026", or a path on the game server that holds "avatar",
/// whose picture is downloaded once into the documents folder. Avatars come from other users: whatever else one says
/// shows the placeholder.
class ResourceProvider {
public:
    /// Gets the avatar or address that was asked for, once its picture is stored. A failed download calls nothing.
    using OnLoaded = base::Callback<const std::string&>;

    ResourceProvider(platform::Files& files, platform::Http& http) : files_(files), http_(http) {}

    /// The path to give an `engine::Image`: that of the picture, or of the placeholder while a download runs.
    [[nodiscard]] std::string avatarPicture(const std::string& avatar, OnLoaded onLoaded = {});
    [[nodiscard]] std::string facebookPicture(const std::string& address, OnLoaded onLoaded = {});

    /// Like `avatarPicture`, but downloads every time, into a file of its own whose path `onStored` gets.
    [[nodiscard]] std::string freshAvatarPicture(const std::string& avatar, OnLoaded onStored);

    /// The pictures as images at the origin of `parent`, 30 points wide for an avatar and 40 for a Facebook picture.
    /// An image is never replaced: its owner does that in `onLoaded`.
    engine::Image& getImage(engine::Group& parent, const std::string& avatar, OnLoaded onLoaded = {});
    engine::Image& getImageWithSize(engine::Group& parent, const std::string& avatar, engine::Size size,
                                    OnLoaded onLoaded = {});
    engine::Image& getFacebookImage(engine::Group& parent, const std::string& address, OnLoaded onLoaded = {});

    /// False only for a path on the server whose picture is not stored.
    [[nodiscard]] bool checkFileExist(const std::string& avatar) const;

    /// Of the documents folder.
    [[nodiscard]] bool doesFileExist(const std::string& name) const;

    /// Fetch ahead of time what is not stored yet.
    void downloadAvatar(const std::string& avatar, OnLoaded onLoaded = {});
    void downloadAvatarlist(const std::vector<std::string>& paths);

private:
    struct Source;

    struct Waiter {
        std::string asked;
        OnLoaded onLoaded;
    };

    [[nodiscard]] static Source onServer(const std::string& path);
    [[nodiscard]] bool isStored(const Source& source) const;
    [[nodiscard]] std::string picture(const Source& source, Waiter waiter);
    void fetch(const Source& source, Waiter waiter);
    void download(const Source& source, Waiter waiter);
    void finish(const std::string& name, const platform::HttpResponse& response);

    platform::Files& files_;
    platform::Http& http_;
    std::map<std::string, std::vector<Waiter>> downloads_;  ///< By the name of the file.
    base::Lifetime lifetime_;
};

}  // namespace core
