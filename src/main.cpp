/*
 * Passes the command line, without the program's own name, to the app's runner along with the
 * function that opens the window.
 */
#include "app/App.h"
#include "core/constants/Edition.h"

namespace {

void openWindow(const app::Options& options)
{
    // Outlives the temporary window below.
    const app::App app(options, engine::Toolkit::Mode::OnScreen);
    engine::Window(engine::runtime(), Constants::APP_NAME, "assets/images/icon.png").run();
}

}  // namespace

int main(int argc, char** argv)
{
    return app::runProgram({"velmarind", "Chinese chess and Caro, live.\n", openWindow}, {argv + 1, argv + argc});
}
