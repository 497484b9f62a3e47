#pragma once

#include "scenes/Navigation.h"
#include "scenes/TableJoin.h"

namespace scenes {

/// Opens what the app-wide events ask for, whatever screen is current. One lives for the run; make it before the
/// first screen, so that it hears the server before any screen does.
class Navigator : private Navigation {
public:
    Navigator();
    ~Navigator() override;

    TableJoin tableJoin;

private:
    void showAchievement(const protocol::Achievement& achievement);

    base::Lifetime lifetime_;
};

/// Throws outside a run.
[[nodiscard]] Navigator& navigator();

}  // namespace scenes
