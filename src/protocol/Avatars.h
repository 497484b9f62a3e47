#pragma once

#include "protocol/Types.h"

namespace protocol {

/// The data of UPLOAD_AVATAR.
struct AvatarUpload {
    std::string imageRaw;  ///< A PNG file in Base64.

    void fields(auto& field) { field("imageRaw", imageRaw); }
};

/// The data of a successful UPLOAD_AVATAR answer.
struct AvatarUploadAnswer {
    std::optional<std::string> imagePath;                ///< Where the server keeps the picture.
    std::optional<std::vector<std::string>> avatarList;  ///< All that the user has uploaded.

    void fields(auto& field)
    {
        field("imagePath", imagePath);
        field("avatarList", avatarList);
    }
};

}  // namespace protocol
