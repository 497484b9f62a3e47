#pragma once

#include "platform/Photos.h"

#include <memory>

class QFileDialog;

namespace platform::desktop {

/// A file dialog stands for the photo library, while the app runs on. There is no camera.
class PhotoChooser : public Photos {
public:
    explicit PhotoChooser(Post post);
    ~PhotoChooser() override;

    [[nodiscard]] bool has(Source source) const override { return source == Source::Library; }
    void choose(Source source, base::Callback<const std::string&> onChosen) override;

private:
    Post post_;
    std::unique_ptr<QFileDialog> dialog_;
};

}  // namespace platform::desktop
