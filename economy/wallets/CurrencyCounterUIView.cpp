/*
 * Reads and writes the counter's label through a weak reference; without a label, a write is
 * dropped.
 */
#include "economy/wallets/CurrencyCounterUIView.h"

void CurrencyCounterUIView::SetText(const std::string& value) {
    if (Engine::Text* label = text.Get())
        label->SetText(value);
}

std::string CurrencyCounterUIView::Text() const {
    const Engine::Text* label = text.Get();
    return label != nullptr ? label->GetText() : std::string();
}
