#pragma once

#include "views/Kit.h"

namespace views {

/// The time left before something starts, as digits in boxes with a caption under each pair. It is centred on its
/// position, counts down once a second and stays at zero without a word.
class Countdown : public Group {
public:
    struct Options {
        std::chrono::seconds seconds{};
        Point at;
        Color captionColor = COLOR::WHITE;
    };

    explicit Countdown(const Options& options);

    [[nodiscard]] std::chrono::seconds secondsLeft() const { return left_; }

private:
    void draw();
    void drawField(double centerX, std::int64_t value, const std::string& caption);

    std::chrono::seconds left_;
    Color captionColor_;
    engine::Timer tick_;
};

}  // namespace views
