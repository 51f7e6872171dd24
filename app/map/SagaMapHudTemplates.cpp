#include "app/map/SagaMapHudTemplates.h"

#include <string>

#include "economy/energy/EnergyUIView.h"
#include "economy/wallets/HardCurrencyUIView.h"
#include "economy/wallets/SoftCurrencyUIView.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/shop/gems/InsufficientHardCurencyPopup.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"

namespace {

using ViewBuilder::Centered;

// The counters hang from the screen's top edge, just below the HUD's top bar.
constexpr float kHudRowY = -150;
constexpr Engine::Vector2 kHudCounterSize{156, 56};
// The row's band, from the top bar's lower edge to just above where the upgrade menu's cards begin.
constexpr float kHudRowTop = -110;
constexpr float kHudRowBottom = -195;

Engine::Text* HudCountLabel(Engine::Transform* counter) {
    Engine::Text* text =
        ViewBuilder::MakeText("Text", counter, Centered({0, 0.5f}, {96, 48}, {100, 0}), "", 28);
    text->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    text->SetColor(Engine::Color::White());
    // Large balances shrink to fit on one line.
    text->SetWordWrapping(false);
    text->SetAutoSizing(true);
    text->SetFontSizeRange(14, 28);
    return text;
}

// A dark pill with the currency's icon on its left; the icons land on the icon.
Engine::GameObject* HudCounter(const std::string& name, Engine::Transform* screen, float anchorX, float x,
                               const std::string& icon, Engine::Transform*& pivot) {
    Engine::GameObject* go = ViewBuilder::Sized(name, screen, {anchorX, 1}, kHudCounterSize, {x, kHudRowY});
    ViewBuilder::AddImage(go, "White", {0, 0, 0, 0.45f});
    Engine::Image* image =
        ViewBuilder::MakeDecoration("Icon", go->GetTransform(), Centered({0, 0.5f}, {50, 50}, {30, 0}), icon);
    pivot = image->GetTransform();
    return go;
}

SoftCurrencyUIView* HudCoinCounter(Engine::Transform* screen) {
    Engine::Transform* pivot = nullptr;
    Engine::GameObject* go = HudCounter("SoftCurrencyWallet", screen, 0, 92, "Soft0", pivot);
    go->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    auto* view = go->AddComponent<SoftCurrencyUIView>();
    view->SetCounterParts(HudCountLabel(go->GetTransform()), pivot);
    return view;
}

HardCurrencyUIView* HudGemCounter(Engine::Transform* screen) {
    Engine::Transform* pivot = nullptr;
    Engine::GameObject* go = HudCounter("HardCurrencyWallet", screen, 0.5f, 0, "Hard", pivot);
    auto* view = go->AddComponent<HardCurrencyUIView>();
    view->SetCounterParts(HudCountLabel(go->GetTransform()), pivot);
    view->SetButton(go->AddComponent<ButtonBehaviourUI>());
    return view;
}

EnergyUIView* HudEnergyCounter(Engine::Transform* screen) {
    Engine::Transform* pivot = nullptr;
    Engine::GameObject* go = HudCounter("EnergyView", screen, 1, -92, "Energy", pivot);
    Engine::Transform* t = go->GetTransform();
    EnergyUIView::Parts parts;
    parts.energy = HudCountLabel(t);
    parts.openEnergyRecoveryButton = go->AddComponent<ButtonBehaviourUI>();
    parts.shopIcon =
        ViewBuilder::MakeDecoration("ShopIcon", t, Centered({1, 0.5f}, {30, 30}, {-6, 0}), "UpgradePlus")
            ->GetGameObject();
    // The countdown hangs below the counter while energy is below the maximum.
    Engine::GameObject* timer = ViewBuilder::Sized("Timer", t, {0.5f, 0}, {110, 34}, {0, -20});
    ViewBuilder::AddImage(timer, "White", {0, 0, 0, 0.6f})->SetRaycastTarget(false);
    parts.timerCanvas = timer;
    parts.timer = ViewBuilder::MakeText("Text", timer->GetTransform(), ViewBuilder::Stretch, "", 22);
    parts.timer->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    parts.timer->SetColor(Engine::Color::White());
    timer->SetActive(false);
    auto* view = go->AddComponent<EnergyUIView>();
    view->SetParts(parts);
    return view;
}

}  // namespace

void SagaMapHudTemplates::Build(Engine::Transform* screen, SagaMapUIView::References& refs) {
    // The counters' row continues the top bar: the map scrolls under it, so no node or star shows
    // through the counters' shaded pills, and a tap between them does not reach a node hidden there.
    Engine::Image* row = ViewBuilder::MakeImage(
        "CountersRow", screen, ViewBuilder::Placement{{0, 1}, {1, 1}, {0, kHudRowBottom}, {0, kHudRowTop}},
        "TopBar");
    row->SetRaycastTarget(true);
    refs.softCurrencyWallet = HudCoinCounter(screen);
    refs.hardCurrencyWallet = HudGemCounter(screen);
    refs.energyView = HudEnergyCounter(screen);
    // Last, so that it opens above everything else of the screen.
    if (Engine::Resources::LoadPrefab(InsufficientHardCurencyPopup::TEMPLATE_PATH) != nullptr) {
        Engine::GameObject* popup =
            Engine::Resources::Instantiate(InsufficientHardCurencyPopup::TEMPLATE_PATH, screen);
        refs.insufficientHCPopup = popup->GetComponent<InsufficientHardCurencyPopup>();
    }
}
