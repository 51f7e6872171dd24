/*
 * Calls the view only on a real change, so repeated requests start no second slide.
 */
#include "ui/shell/TopBarUIController.h"

#include "ui/shell/TopBarUIView.h"

void TopBarUIController::Show() {
    if (!hidden)
        return;
    view.Show();
    hidden = false;
}

void TopBarUIController::Hide() {
    if (hidden)
        return;
    view.Hide();
    hidden = true;
}
