/*
 * Puts a spinner in the middle of the screen, over a half-transparent black ground if one is asked
 * for.
 */
#include "views/dialogs/LoadingDialog.h"

#include "views/Spinner.h"

namespace views {

LoadingDialog::LoadingDialog(bool withBackground, bool blockTouches)
{
    if (withBackground) {
        auto& dim = addRect({WIDTH, HEIGHT}, screenCenter(), palette::black.withAlpha(0.5));
        if (blockTouches)
            dim.blockTouches();
    }
    add<Spinner>({.at = screenCenter()});
}

}  // namespace views
