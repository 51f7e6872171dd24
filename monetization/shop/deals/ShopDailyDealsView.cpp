/*
 * Writes the remaining time to its label, if the label still exists.
 */
#include "monetization/shop/deals/ShopDailyDealsView.h"

#include "engine/ui/Text.h"

void ShopDailyDealsView::SetTimeLeft(const std::string& text) {
    if (Engine::Text* label = timeLeft.Get())
        label->SetText(text);
}
