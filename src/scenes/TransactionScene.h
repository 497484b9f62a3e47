#pragma once

#include "engine/Timer.h"
#include "scenes/BaseScene.h"

#include <deque>

namespace views {
class TransactionView;
}

namespace scenes {

/// The overlay of the user's Ruby movements. It asks the server at most once a second, and lists an answer only
/// under the tab that asked for it.
class TransactionScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override;
    void onBackEvent() override { hideOverlay(); }
    void serverCallback(const ServerMessage& message) override;

private:
    void next(int kind);
    void request();

    int currentTransaction_ = 0;
    engine::Duration lastGetTransactionDataTimer_{};
    engine::Timer currentTimer_;
    std::deque<int> asked_;  ///< The kinds of the requests that wait for answers, oldest first.
    views::TransactionView* view_ = nullptr;
};

}  // namespace scenes
