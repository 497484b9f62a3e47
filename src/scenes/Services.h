#pragma once

#include "scenes/FreeRuby.h"
#include "scenes/Navigator.h"
#include "scenes/ProfileChanges.h"
#include "scenes/PurchaseAnswers.h"
#include "scenes/TableJoin.h"

namespace scenes {

/// What screens start and must see through even when they are left meanwhile. One lives for the run. It is made
/// before the first screen, so it hears the server before any screen does.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    Navigator navigator;
    TableJoin tableJoin;
    ProfileChanges profileChanges;
    CardRefusals cardRefusals;
    FreeRuby freeRuby;
};

/// Throws outside a run.
[[nodiscard]] Services& services();

}  // namespace scenes
