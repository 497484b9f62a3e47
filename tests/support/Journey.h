#pragma once

#include "scenes/Client.h"
#include "support/ViewTest.h"

/// The whole client at its first start, with the splash screen showing. A test program that uses it links `scenes`.
class Journey : public ViewTest {
protected:
    explicit Journey(const Options& options = {}) : ViewTest(rig::launch<scenes::Client>, options) {}
};
