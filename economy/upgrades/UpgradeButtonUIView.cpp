/*
 * Draws what the card's controller tells it to and turns button taps into the card's own events.
 * Awake records the arrow's resting place, OnEnable connects the buttons and starts the bounce,
 * and OnDisable undoes both, so the pair can repeat as the card is hidden and shown. Most template
 * parts are optional, and a missing one is skipped. The looks exclude each other through ShowOnly,
 * which also clears the highlight, so ChangeSelected has to come after it.
 */
#include "economy/upgrades/UpgradeButtonUIView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Accepts null so that callers can pass optional template parts unchecked.
void Show(Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

}  // namespace

void UpgradeButtonUIView::Awake() {
    // Stays null when the object's transform is not a RectTransform, and RectTransform() then
    // returns null.
    rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
    // The routine needs its runner before OnEnable first starts it.
    arrowRoutine.SetRunner(this);
    if (parts.notificationArrow != nullptr) {
        // Read once, before any bounce has moved the arrow, so later restarts do not drift from
        // the template's position.
        arrowOrigin = parts.notificationArrow->GetTransform()->LocalPosition();
        arrowDestination = arrowOrigin + Engine::Vector3{0, ARROW_BOUNCE, 0};
    }
}

void UpgradeButtonUIView::OnEnable() {
    // Keeps each event with the token of its handler, which is what OnDisable needs to remove
    // exactly that handler.
    auto follow = [this](Engine::Event<>* event, std::function<void()> handler) {
        subscriptions.emplace_back(event, event->Add(std::move(handler)));
    };
    if (parts.button != nullptr)
        follow(&parts.button->OnDelayedClick(), [this] { click.Invoke(); });
    if (parts.infoButton != nullptr)
        follow(&parts.infoButton->OnDelayedClick(), [this] { infoClick.Invoke(); });
    if (auto* group = parts.purchaseButtonGroup) {
        // The tap handler outlives this call, so it copies the payment type instead of referring
        // to the local parameter.
        auto pay = [&](UpgradePurchaseButton* button, UpgradableEntityRewardType type) {
            if (button != nullptr)
                follow(&button->OnButtonClicked(), [this, type] { upgradeClick.Invoke(type); });
        };
        pay(group->SoftCurrencyButton(), UpgradableEntityRewardType::SoftCurrency);
        pay(group->HardCurrencyButton(), UpgradableEntityRewardType::HardCurrency);
        pay(group->RewardedAdButton(), UpgradableEntityRewardType::RewardAd);
    }
    if (parts.notificationArrow != nullptr)
        arrowRoutine.Start(BouncingArrow());
}

void UpgradeButtonUIView::OnDisable() {
    for (auto& [event, token] : subscriptions)
        event->Remove(token);
    // Without this, the next OnDisable would remove the old tokens again along with the new ones.
    subscriptions.clear();
    arrowRoutine.Stop();
}

void UpgradeButtonUIView::OnDestroy() {
    arrowRoutine.Dispose();
}

// Runs until it is stopped, moving the arrow one step per frame. The end points are local copies,
// so each new start begins at the resting place, whichever way the arrow was last heading.
Engine::Routine UpgradeButtonUIView::BouncingArrow() {
    Engine::Vector3 from = arrowOrigin;
    Engine::Vector3 to = arrowDestination;
    while (true) {
        float elapsed = 0;
        do {
            // Unscaled time keeps the arrow moving while the game's time scale is zero.
            elapsed += Engine::Time::unscaledDeltaTime();
            // The cap makes each leg end exactly on its target. With frames of 0.1 s and a leg of
            // 0.25 s, t runs 0.4, 0.8, 1.0, and then the ends are swapped.
            const float t = std::min(1.0f, elapsed / ARROW_HALF_CYCLE);
            if (parts.notificationArrow != nullptr)
                parts.notificationArrow->GetTransform()->SetLocalPosition(from + (to - from) * t);
            co_yield nullptr;
        } while (elapsed < ARROW_HALF_CYCLE);
        std::swap(from, to);
    }
}

void UpgradeButtonUIView::SetNotificationActive(bool active) {
    Show(parts.notificationArrow, active);
    Show(parts.plusOverlay, !active);
}

// Hides everything first and shows the group last, since the group is itself one of the hidden
// parts. A null group leaves them all hidden.
void UpgradeButtonUIView::ShowOnly(Engine::GameObject* group) {
    Show(parts.selection, false);
    Show(parts.upgradable, false);
    Show(parts.max, false);
    Show(parts.empty, false);
    if (parts.infoButton != nullptr)
        parts.infoButton->GetGameObject()->SetActive(false);
    Show(group, true);
}

void UpgradeButtonUIView::ShowSelected() {
    ShowOnly(parts.selection);
    // ShowOnly has just hidden the upgradable look and the info button, so both are switched back
    // on here.
    Show(parts.upgradable, true);
    if (parts.infoButton != nullptr)
        parts.infoButton->GetGameObject()->SetActive(true);
}

// Leaves the upgradable, maximum and empty groups alone, so it can be applied over any of them.
// The outlines show only while the card is not selected.
void UpgradeButtonUIView::ChangeSelected(bool selected) {
    Show(parts.selection, selected);
    if (parts.infoButton != nullptr)
        parts.infoButton->GetGameObject()->SetActive(selected);
    if (parts.objectContainer != nullptr)
        parts.objectContainer->SetLocalScale(selected ? parts.selectedSize : Engine::Vector3{1, 1, 1});
    for (Engine::GameObject* outline : parts.outlines)
        Show(outline, !selected);
}

void UpgradeButtonUIView::SetUpgradeBonusText(const std::string& text) {
    if (parts.upgradeBonusText != nullptr)
        parts.upgradeBonusText->SetText(text);
}

void UpgradeButtonUIView::SetMaxBonusText(const std::string& text) {
    if (parts.maxBonusText != nullptr)
        parts.maxBonusText->SetText(text);
}

void UpgradeButtonUIView::SetUpgradeBonusFillground(float current, float upgrade) {
    if (parts.fillground != nullptr)
        parts.fillground->SetProgression(current, upgrade);
}

void UpgradeButtonUIView::UpdatePurchaseButtons(const std::string& sc, const std::string& hc) {
    if (auto* group = parts.purchaseButtonGroup) {
        if (auto* soft = group->SoftCurrencyButton())
            soft->SetText(sc);
        if (auto* hard = group->HardCurrencyButton())
            hard->SetText(hc);
    }
}

void UpgradeButtonUIView::EnablePurchaseButtons(bool hasSC, bool hasHC, bool hasRAd) {
    auto* group = parts.purchaseButtonGroup;
    if (group == nullptr)
        return;
    if (auto* ad = group->RewardedAdButton())
        ad->SetActive(hasRAd);
    if (auto* soft = group->SoftCurrencyButton())
        soft->SetActive(hasSC);
    if (auto* hard = group->HardCurrencyButton())
        hard->SetActive(hasHC);
    // Comes last so that the height is worked out from the buttons' new states.
    group->UpdateHeight();
}

// Changes only whether the buttons respond; EnablePurchaseButtons decides which of them are shown.
void UpgradeButtonUIView::SetButtonsInteractable(bool sc, bool hc, bool rewardAd) {
    auto* group = parts.purchaseButtonGroup;
    if (group == nullptr)
        return;
    if (auto* soft = group->SoftCurrencyButton())
        soft->SetInteractable(sc);
    if (auto* hard = group->HardCurrencyButton())
        hard->SetInteractable(hc);
    if (auto* ad = group->RewardedAdButton())
        ad->SetInteractable(rewardAd);
}

void UpgradeButtonUIView::SetIcon(const std::optional<std::string>& sprite) {
    // No sprite means the images keep the one they have, not that they are cleared.
    if (!sprite)
        return;
    for (Engine::Image* icon : parts.upgradeIcons)
        icon->SetSprite(*sprite);
}
