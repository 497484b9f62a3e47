#pragma once

#include <optional>
#include <string>

namespace soak {

/// The user's stay at one table of some game, at which game after game is played. A game joins the trial of the bad
/// link by implementing this. Whatever must never happen, it reports as a test failure when it sees it.
class Sitting {
public:
    virtual ~Sitting() = default;

    /// Lets the others at the table do what is next for them, if they feel like it.
    virtual void letOthersAct() = 0;

    /// Likewise the user, who knows only what the client shows.
    virtual void letUserAct() = 0;

    /// How the client differs from the server, or what it still owes it. Nothing when they are in step.
    [[nodiscard]] virtual std::optional<std::string> disagreement() const = 0;

    /// The games that are over, and whose result the user has had the time to read.
    [[nodiscard]] virtual int gamesPlayed() const = 0;
};

}  // namespace soak
