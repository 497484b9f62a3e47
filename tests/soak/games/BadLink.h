#pragma once

#include "../Dice.h"
#include "Sitting.h"
#include "rig/Rig.h"

namespace soak {

/// Plays games through spells of trouble on the link, with calm between them. After each spell everyone holds still,
/// so that no further move can cover a fault up, and the client must get in step with the server by itself.
class BadLink {
public:
    static constexpr engine::Duration recoveryTime = 15s;

    BadLink(rig::Rig& rig, Dice& dice) : rig_(rig), dice_(dice) {}
    BadLink(const BadLink&) = delete;

    /// A spell that a failure broke off ends with it: the link would go on asking this for the fates.
    ~BadLink() { clearUp(); }

    /// Stops at the first failure, and prints what the games went through.
    void play(Sitting& sitting, int games);

private:
    struct Trouble;

    void endure(const Trouble& trouble, Sitting& sitting);
    void pass(engine::Duration span, Sitting& sitting);
    void sleepThrough(engine::Duration span, Sitting& sitting);
    void clearUp();
    void expectRecovery(std::string_view from, const Sitting& sitting);

    [[nodiscard]] rig::Link::Fate drawFate(const Trouble& trouble);
    [[nodiscard]] engine::Duration upTo(engine::Duration longest);

    rig::Rig& rig_;
    Dice& dice_;
    int spells_ = 0;
    engine::Duration slowestRecovery_{};
};

}  // namespace soak
