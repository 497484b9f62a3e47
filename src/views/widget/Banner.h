#pragma once

#include "views/Kit.h"

namespace views {

/// One announcement of the banner stack. Its origin is its top left, and it is laid out for the screen's width.
class Banner : public Group {
public:
    /// From the top of one banner to the top of the next.
    static constexpr double pitch = 98;
    static constexpr Duration slideOutTime = 300ms;

    struct Options {
        std::string picture;
        std::string title;
        std::string content;
    };

    explicit Banner(Options options);

    /// The picture was tapped.
    Signal<> chosen;

    /// The close button was pressed, or the banner's time is up.
    Signal<> finished;

    void slideTo(double y);

    /// From then on it raises neither event.
    void slideOut();

private:
    void report(const Signal<>& event) const;

    engine::Tween settling_;
    bool isLeaving_ = false;
};

}  // namespace views
