/*
 * Takes PNG pictures that users upload and serves them over plain HTTP. An upload is checked,
 * stored in Base64 under a path made from its hash, and put at the head of the user's own list;
 * the web route looks the same path up and decodes it.
 */
#include "protocol/Avatars.h"

#include "local_server/Digests.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"

#include <openssl/evp.h>

namespace local_server {

using namespace protocol;

namespace {

constexpr std::string_view folder = "avatars/";
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
// Counted in Base64 characters, so the picture itself has at most 1'500'000 bytes.
constexpr std::size_t longestUpload = 2'000'000;
constexpr std::size_t nameLength = 16;

struct UploadedAvatars {
    static constexpr std::string_view savedAs = "avatars";

    std::map<std::string, std::string, std::less<>> byPath;  ///< In Base64.

    void fields(auto& field) { field("byPath", byPath); }
};

/// Empty for a text that is not Base64.
std::string decoded(const std::string& base64)
{
    // Four characters decode to three bytes, so a buffer of the text's size is large enough.
    std::vector<unsigned char> bytes(base64.size());
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                       static_cast<int>(base64.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, of which 1 is real. Its -1 for
    // a bad text fails the comparison below.
    const int padding = base64.ends_with("==") ? 2 : static_cast<int>(base64.ends_with('='));
    return length > padding ? std::string(bytes.begin(), bytes.begin() + length - padding) : "";
}

void uploadAvatar(const Request& request)
{
    auto& user = request.user();
    const auto imageRaw = request.dataAs<AvatarUpload>().imageRaw;
    // The size is tested before the text is decoded, so an oversized upload costs no decoding.
    if (!terms::hasFeature(user.type, GAME_DATA.CUSTOMIZE_AVATAR) || imageRaw.size() > longestUpload ||
        !decoded(imageRaw).starts_with(pngSignature))
        return request.fail(ERROR.VALIDATION_FAILED);

    // Named after its content, since clients keep a picture by its name for good.
    const auto path = std::string(folder) + sha256(imageRaw).substr(0, nameLength) + ".png";
    request.server.state<UploadedAvatars>().byPath[path] = imageRaw;

    auto newestFirst = user.details.avatarList.value_or(std::vector<std::string>());
    // Removed before it is inserted, so that a repeated upload moves to the front and is not
    // listed twice.
    std::erase(newestFirst, path);
    newestFirst.insert(newestFirst.begin(), path);
    user.details.avatarList = newestFirst;
    request.succeed(AvatarUploadAnswer{path, newestFirst});
}

HttpResponse serveAvatar(const UploadedAvatars& avatars, const HttpRequest& request)
{
    // Stored paths have no leading slash, while the request's path has one.
    const auto found = avatars.byPath.find(request.path.substr(1));
    return found == avatars.byPath.end() ? HttpResponse::notFound()
                                         : HttpResponse{200, "image/png", decoded(found->second)};
}

}  // namespace

void addAvatars(Server& server)
{
    server.handle(GROUP.USER, {{TYPE.UPLOAD_AVATAR, uploadAvatar}});
    // The route holds a reference to the state, not a copy, so it finds pictures uploaded later.
    server.addWebRoute(
        {"GET", "/" + std::string(folder), std::bind_front(serveAvatar, std::cref(server.state<UploadedAvatars>()))});
}

}  // namespace local_server
