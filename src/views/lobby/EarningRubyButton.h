#pragma once

#include "views/Kit.h"

namespace views {

/// A dark row that offers free Ruby. Its owner listens with `onTap`.
class EarningRubyButton : public Group {
public:
    explicit EarningRubyButton(Rect area);

    void changeLanguage();

private:
    Group* content_ = nullptr;
};

}  // namespace views
