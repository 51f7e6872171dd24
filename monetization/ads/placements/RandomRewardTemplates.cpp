/*
 * Builds the random gift's popup in code: a dimmed backdrop, a panel with texts, three icons and
 * two buttons, then the animator, popup and view components on the root. The helpers stack on each
 * other, from plain text to localized term to button. The created pieces are gathered in parts and
 * handed to the view, which Build returns with the popup still inactive.
 */
#include "monetization/ads/placements/RandomRewardTemplates.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "monetization/ads/placements/BaseAdModel.h"
#include "monetization/ads/placements/RandomRewardPopup.h"
#include "monetization/ads/placements/RandomRewardView.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

const Engine::Color kGiftDim{0, 0, 0, 0.6f};
using ViewBuilder::Centred;

Engine::Text* GiftText(GameObject* go, float fontSize) {
    Engine::Text* text = ViewBuilder::AddText(go, "", fontSize);
    text->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    return text;
}

// The text is added before the localizer so that it is already on the object when SetTerm runs.
TextLocalizer* GiftTerm(GameObject* go, const std::string& term, float fontSize) {
    GiftText(go, fontSize);
    auto* localizer = go->AddComponent<TextLocalizer>();
    localizer->SetTerm(term);
    return localizer;
}

// label may be null when the caller has no need of the localizer afterwards. The label is 170 wide
// on the 190 button, which leaves 20 for the margins.
ButtonBehaviourUI* GiftButton(const std::string& name, Transform* parent, Vector2 offset,
                              const std::string& sprite, const std::string& term, TextLocalizer** label) {
    constexpr Vector2 size{190, 70};
    GameObject* go = Centred(name, parent, offset, size);
    ViewBuilder::AddImage(go, sprite);
    auto* button = go->AddComponent<ButtonBehaviourUI>();
    TextLocalizer* localizer =
        GiftTerm(Centred("Label", go->GetTransform(), {0, 0}, {size.x - 20, 30}), term, 24);
    if (label != nullptr)
        *label = localizer;
    return button;
}

}  // namespace

RandomRewardView* RandomRewardTemplates::Build(Engine::Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("RandomRewardPopup", parent);
    // Components wake when the popup first opens.
    root->SetActive(false);
    ViewBuilder::AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", kGiftDim);
    GameObject* panel = Centred("Panel", root->GetTransform(), {0, 0}, {440, 420});
    ViewBuilder::AddImage(panel, "RandomRewardPanel");
    Transform* inside = panel->GetTransform();
    GiftTerm(Centred("Title", inside, {0, 160}, {400, 50}), "Main/random_reward_title", 32);
    RandomRewardView::Parts parts;
    // The three icons share one place and size and all stay active here; the view receives them as
    // separate parts.
    parts.softCurrencyImage =
        ViewBuilder::AddImage(Centred("SoftCurrency", inside, {0, 70}, {110, 110}), "Soft0");
    parts.hardCurrencyImage =
        ViewBuilder::AddImage(Centred("HardCurrency", inside, {0, 70}, {110, 110}), "Hard");
    parts.energyCurrencyImage =
        ViewBuilder::AddImage(Centred("Energy", inside, {0, 70}, {110, 110}), "Energy");
    // The icons are only pictures, so they are kept out of pointer hits.
    for (Engine::Image* image : {parts.softCurrencyImage, parts.hardCurrencyImage, parts.energyCurrencyImage})
        image->SetRaycastTarget(false);
    parts.amount = GiftText(Centred("Amount", inside, {0, -10}, {300, 44}), 36);
    GiftTerm(Centred("Description", inside, {0, -55}, {400, 36}), "Main/random_reward_description", 22);
    TextLocalizer* adLabel = nullptr;
    // Two buttons 190 wide, centred at 100 and -100, span 5 to 195 and -195 to -5: a gap of 10
    // between them, within the 440 panel.
    ButtonBehaviourUI* adButton = GiftButton("AdButton", inside, {100, -140}, "StageButtonBlue",
                                             BaseAdModel::ORIGINAL_BUTTON_TERM, &adLabel);
    parts.cancelButton =
        GiftButton("CancelButton", inside, {-100, -140}, "Button", "Main/random_reward_cancel", nullptr);
    auto* animator = root->AddComponent<Engine::Animator>();
    Engine::AnimationClip enter;
    enter.name = RandomRewardPopup::ENTER_STATE;
    enter.length = ENTER_CLIP_LENGTH;
    // Registered under the same constant that RandomRewardPopup::Open plays; the two must keep
    // matching for the entry animation to be found.
    animator->AddState(RandomRewardPopup::ENTER_STATE, enter);
    parts.popup = root->AddComponent<RandomRewardPopup>();
    parts.popup->SetAnimator(animator);
    auto* view = root->AddComponent<RandomRewardView>();
    view->SetButtonParts(adButton, adLabel);
    view->SetParts(parts);
    return view;
}
