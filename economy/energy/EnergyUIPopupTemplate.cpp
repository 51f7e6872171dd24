/*
 * Builds the energy popup's object tree in code: a dimmed full-size root, a panel with two
 * overlapping layouts, a video button, a gem button and a close button. The helpers create the
 * parts and return the components that the popup needs; Build collects these in one Parts value
 * and hands it over at the end. The root stays inactive until the popup is opened.
 */
#include "economy/energy/EnergyUIPopupTemplate.h"

#include "common/ads/IAdModel.h"
#include "economy/energy/EnergyUIPopup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"
#include "ui/shell/CloseButton.h"

namespace {

using ViewBuilder::Centered;

// Shared by the first image and the view's later switches, so the button starts with the same blue
// sprite it returns to.
constexpr const char* kEnergyAdBlue = "RewardAdButtonBlue";
constexpr const char* kEnergyAdGray = "RewardAdButtonGray";

// The given size is the upper limit: a label of 24 may shrink to 12 but no further.
Engine::Text* PopupLabel(Engine::Transform* parent, const char* name, const ViewBuilder::Placement& placement,
                         float size) {
    Engine::Text* text = ViewBuilder::MakeText(name, parent, placement, "", size);
    text->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    // A label longer than its line (German runs longer) shrinks to fit rather than wrapping out of it.
    text->SetAutoSizing(true);
    text->SetFontSizeRange(12, size);
    return text;
}

// One layout: its description, whose term the popup sets when it opens.
TextLocalizer* PopupLayout(Engine::Transform* panel, const char* name, Engine::GameObject*& layout) {
    // Both layouts stretch over the same panel, so only one should be active at a time; ShowLayout
    // sees to that when the popup opens. The object goes back through the reference parameter, the
    // localizer as the result.
    layout = ViewBuilder::Stretched(name, panel);
    Engine::Text* description =
        PopupLabel(layout->GetTransform(), "Description", Centered({0.5f, 0.5f}, {420, 90}, {0, 20}), 26);
    // Unlike the other labels, the description wraps, as its 90-unit box has room for more than
    // one line at size 26.
    description->SetWordWrapping(true);
    description->SetColor(Engine::Color::Black());
    return description->GetGameObject()->AddComponent<TextLocalizer>();
}

// Sits at x -108 and the gem button at +108, so the two 200-wide buttons leave a gap of 16 between
// them.
EnergyRewardAdView* EnergyAdButton(Engine::Transform* panel) {
    Engine::GameObject* go = ViewBuilder::Sized("EnergyRewardAd", panel, {0.5f, 0}, {200, 90}, {-108, 70});
    Engine::Image* background = ViewBuilder::AddImage(go, kEnergyAdBlue);
    auto* button = go->AddComponent<ButtonBehaviourUI>();
    Engine::Text* label =
        PopupLabel(go->GetTransform(), "Label", Centered({0.5f, 1}, {190, 36}, {0, -24}), 22);
    auto* term = label->GetGameObject()->AddComponent<TextLocalizer>();
    term->SetTerm(IAdModel::ORIGINAL_BUTTON_TERM);
    Engine::Text* reward =
        PopupLabel(go->GetTransform(), "Reward", Centered({0.5f, 0}, {190, 36}, {0, 26}), 24);
    auto* view = go->AddComponent<EnergyRewardAdView>();
    view->SetButtonParts(button, term);
    view->SetRewardParts(reward, background, kEnergyAdBlue, kEnergyAdGray);
    return view;
}

EnergyHardCurrencyView* EnergyGemButton(Engine::Transform* panel) {
    Engine::GameObject* go = ViewBuilder::Sized("EnergyHardCurrency", panel, {0.5f, 0}, {200, 90}, {108, 70});
    ViewBuilder::AddImage(go, "StageButtonGreen");
    EnergyHardCurrencyView::Parts parts;
    parts.button = go->AddComponent<ButtonBehaviourUI>();
    parts.reward = PopupLabel(go->GetTransform(), "Reward", Centered({0.5f, 1}, {190, 36}, {0, -24}), 24);
    parts.price = PopupLabel(go->GetTransform(), "Price", Centered({0.5f, 0}, {190, 36}, {0, 26}), 24);
    auto* view = go->AddComponent<EnergyHardCurrencyView>();
    view->SetParts(parts);
    return view;
}

}  // namespace

EnergyUIPopup* EnergyUIPopupTemplate::Build(Engine::Transform* parent) {
    Engine::GameObject* root = ViewBuilder::Stretched(EnergyUIPopup::UI_ID, parent);
    root->SetActive(false);  // opened by the energy counter or by a stage short of energy
    ViewBuilder::AddImage(root, "White", {0, 0, 0, 0.6f});
    Engine::GameObject* panel = ViewBuilder::Sized("Panel", root->GetTransform(), {0.5f, 0.5f}, {480, 440});
    ViewBuilder::AddImage(panel, "Panel");
    Engine::Transform* p = panel->GetTransform();
    ViewBuilder::MakeDecoration("Icon", p, Centered({0.5f, 1}, {110, 110}, {0, -80}), "Energy");
    EnergyUIPopup::Parts parts;
    // The call also fills in the layout object through its last argument, so each description has
    // to be paired with its own canvas here.
    parts.getEnergyDescription = PopupLayout(p, "GetEnergy", parts.getEnergyCanvas);
    parts.noEnergyDescription = PopupLayout(p, "NoEnergy", parts.noEnergyCanvas);
    parts.rewardAd = EnergyAdButton(p);
    parts.hardCurrency = EnergyGemButton(p);
    Engine::GameObject* close = ViewBuilder::Sized("CloseButton", p, {1, 1}, {60, 60}, {-36, -36});
    ViewBuilder::AddImage(close, "Close");
    close->AddComponent<ButtonBehaviourUI>();
    close->AddComponent<CloseButton>();
    parts.animator = root->AddComponent<Engine::Animator>();
    Engine::AnimationClip enter;
    // EnergyUIPopup::Open plays the state by this name, so both sides use the same constant.
    enter.name = EnergyUIPopup::ENTER_STATE;
    enter.length = ENTER_LENGTH;
    parts.animator->AddState(EnergyUIPopup::ENTER_STATE, enter);
    auto* popup = root->AddComponent<EnergyUIPopup>();
    popup->SetParts(parts);
    return popup;
}
