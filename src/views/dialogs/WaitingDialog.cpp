/*
 * Lays a faint veil that takes touches under a spinner, and lets WaitingView hold at most one such
 * dialog.
 */
#include "views/dialogs/WaitingDialog.h"

#include "views/Spinner.h"

namespace views {
namespace {

constexpr Color veilColor{0.1, 0.1, 0.1, 0.1};

}  // namespace

WaitingDialog::WaitingDialog()
{
    addRect({WIDTH - 1, HEIGHT - STANDARD_SIZE}, {WIDTH / 2, 0}, veilColor, anchor::TopCenter).blockTouches();
    addSmallSpinner(*this, screenCenter());
}

void WaitingView::start()
{
    // Repeated starts keep the dialog already there, so a single stop ends them all.
    if (!dialog_)
        dialog_ = add<WaitingDialog>();
}

void WaitingView::stop()
{
    dialog_.remove();
}

}  // namespace views
