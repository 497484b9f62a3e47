#pragma once

#include "protocol/Types.h"
#include "views/Kit.h"

namespace views::caro {

/// Who sat at one side of a finished game, as the result shows him.
struct FinishSide {
    std::string username;
    std::string avatar = "000";
};

struct FinishOutcome {
    bool isWinner = false;  ///< The bottom player won.
    int reason = 0;         ///< A GAME_DATA end reason; an unknown one shows no picture.
    protocol::Money winMoney = 0;
    FinishSide top;
    FinishSide bottom;
};

/// The picture of an end reason on the loser's band: "bg_end_caro.png" for five in a row, none for an unknown reason.
[[nodiscard]] std::string endReasonPicture(int reason);

/// Lies over a finished game, above the bottom strip: the result first, then, once that is closed, a prompt to tap
/// for the next game. Touches on the result lead nowhere.
class FinishScreen : public Group {
public:
    explicit FinishScreen(const FinishOutcome& outcome);

    /// A touch has ended on the screen with the result closed.
    Signal<> restartMatch;

    [[nodiscard]] bool showsResult() const { return static_cast<bool>(result_); }

private:
    void addPrompt();
    void addResult(const FinishOutcome& outcome);
    void addBand(Group& popup, const FinishSide& side, double middle, bool won, const FinishOutcome& outcome);

    Handle<Group> result_;
};

}  // namespace views::caro
