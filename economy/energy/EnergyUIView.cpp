/*
 * Writes the energy count, the countdown and their decorations into screen parts held by weak
 * references, so a setter skips a part that is gone. SetParts has to come first: it stores the
 * parts, subscribes to the recovery button and keeps the text box's offsets, from which both the
 * number and the infinity look are laid out.
 */
#include "economy/energy/EnergyUIView.h"

#include <cstdio>

#include "engine/ui/RectTransform.h"

namespace {

// Null when there is no text or its transform is not a RectTransform; callers then skip the
// layout.
Engine::RectTransform* EnergyBoxOf(Engine::Text* text) {
    return text != nullptr ? dynamic_cast<Engine::RectTransform*>(text->GetTransform()) : nullptr;
}

}  // namespace

void EnergyUIView::SetParts(const Parts& value) {
    // Drops the click handler of an earlier set of parts, which would otherwise stay on the old
    // button.
    OnDestroy();
    timerCanvas = value.timerCanvas;
    timer = value.timer;
    energy = value.energy;
    openEnergyRecoveryButton = value.openEnergyRecoveryButton;
    shopIcon = value.shopIcon;
    if (Engine::RectTransform* box = EnergyBoxOf(value.energy)) {
        energyOffsetMin = box->OffsetMin();
        energyOffsetMax = box->OffsetMax();
    }
    if (ButtonBehaviourUI* button = value.openEnergyRecoveryButton)
        clickToken = button->OnDelayedClick().Add([this] { energyRecoveryRequest.Invoke(); });
}

void EnergyUIView::OnDestroy() {
    if (ButtonBehaviourUI* button = openEnergyRecoveryButton.Get(); button != nullptr && clickToken != 0)
        button->OnDelayedClick().Remove(clickToken);
    // Zero means no handler is registered, so a repeated call removes nothing.
    clickToken = 0;
}

void EnergyUIView::SetEnergyText(int value) {
    if (Engine::Text* text = energy.Get())
        text->SetText(std::to_string(value));
    SetEnergyBoxMargin(0);
    if (Engine::GameObject* icon = shopIcon.Get())
        icon->SetActive(true);
}

void EnergyUIView::SetEnergyTextToInfinite() {
    if (Engine::Text* text = energy.Get())
        text->SetText(INFINITE_TEXT);
    SetEnergyBoxMargin(INFINITE_VERTICAL_MARGIN);
    if (Engine::GameObject* icon = shopIcon.Get())
        icon->SetActive(false);
}

// Works from the saved offsets rather than the current ones, so repeated calls do not add up. With
// saved y offsets of -20 and 20, a margin of 16 gives -36 and 36, and 0 restores the original box.
void EnergyUIView::SetEnergyBoxMargin(float vertical) {
    if (Engine::RectTransform* box = EnergyBoxOf(energy.Get())) {
        box->SetOffsetMin({energyOffsetMin.x, energyOffsetMin.y - vertical});
        box->SetOffsetMax({energyOffsetMax.x, energyOffsetMax.y + vertical});
    }
}

// Fractions of a second are dropped. 3725 seconds split into 1 hour, 62 % 60 = 2 minutes and 5
// seconds, giving "1:02:05"; 125 seconds give "2:05".
std::string EnergyUIView::FormatTimeLeft(std::chrono::system_clock::duration timeLeft) {
    using namespace std::chrono;
    const long long total = std::max<long long>(duration_cast<seconds>(timeLeft).count(), 0);
    const long long hours = total / 3600;
    const long long minutes = total / 60 % 60;
    const long long secs = total % 60;
    char buffer[48];
    if (hours > 0)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", hours, minutes, secs);
    else
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld", minutes, secs);
    return buffer;
}

void EnergyUIView::SetTimerText(std::chrono::system_clock::duration timeLeft) {
    if (Engine::Text* text = timer.Get())
        text->SetText(FormatTimeLeft(timeLeft));
}

void EnergyUIView::EnableTimerCanvas(bool enabled) {
    if (Engine::GameObject* canvas = timerCanvas.Get())
        canvas->SetActive(enabled);
}

void EnergyUIView::EnableEnergy(bool enabled) {
    if (Engine::Text* text = energy.Get())
        text->SetEnabled(enabled);
}

std::string EnergyUIView::EnergyText() const {
    const Engine::Text* text = energy.Get();
    return text != nullptr ? text->GetText() : std::string();
}

std::string EnergyUIView::TimerText() const {
    const Engine::Text* text = timer.Get();
    return text != nullptr ? text->GetText() : std::string();
}

bool EnergyUIView::TimerShown() const {
    const Engine::GameObject* canvas = timerCanvas.Get();
    return canvas != nullptr && canvas->ActiveSelf();
}

bool EnergyUIView::ShopIconShown() const {
    const Engine::GameObject* icon = shopIcon.Get();
    return icon != nullptr && icon->ActiveSelf();
}
