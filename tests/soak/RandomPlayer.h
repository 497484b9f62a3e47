#pragma once

#include "Dice.h"
#include "rig/Rig.h"

namespace soak {

/// Uses the app without any idea of it, aiming mostly at what is on the screen. Between its actions it dawdles, puts
/// the phone away, loses the connection and answers the sandbox's sheets. It starts the app again when that asks to
/// end.
class RandomPlayer {
public:
    RandomPlayer(rig::Rig& rig, Dice& dice);

    /// An action is a tap, a swipe, a typed text or a key. Fails the test for what goes wrong.
    void play(int actions);

private:
    void act();

    // Each tells what it did.
    std::string chooseAction();
    std::string tap();
    std::string tapInHaste();
    std::string swipe();
    std::string turnWheel();
    std::string type();
    std::string pressKey();

    void beDistracted();
    void answerSheet();

    [[nodiscard]] engine::Point aim();
    [[nodiscard]] engine::Point within(const engine::Rect& box);

    rig::Rig& rig_;
    Dice& dice_;
    std::size_t sheetsAnswered_ = 0;
};

}  // namespace soak
