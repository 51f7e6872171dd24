/*
 * Relays one button's delayed click to the view's own event, keeping at most one subscription.
 */
#include "economy/wallets/HardCurrencyUIView.h"

void HardCurrencyUIView::SetButton(ButtonBehaviourUI* value) {
    if (ButtonBehaviourUI* previous = button.Get(); previous != nullptr && clickToken != 0)
        previous->OnDelayedClick().Remove(clickToken);
    clickToken = 0;
    button = value;
    // Null only unsubscribes.
    if (value != nullptr)
        clickToken = value->OnDelayedClick().Add([this] { click.Invoke(); });
}
