/*
 * Assembles the opt-in popup in code: backdrop, panel, localized texts, two buttons and an
 * animator on the root. The root is deactivated before its components are added, and SetParts
 * hands over the buttons and the animator while it is still inactive, so they are in place when
 * the popup is enabled. Positions are offsets within the panel.
 */
#include "online/notifications/LocalNotificationsPopupTemplate.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "online/notifications/LocalNotificationsPopup.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

const Engine::Color kDim{0, 0, 0, 0.6f};
using ViewBuilder::Centred;

void AddTerm(GameObject* go, const std::string& term, float fontSize) {
    // The text starts empty because its wording comes from the localization term.
    ViewBuilder::AddText(go, "", fontSize);
    go->AddComponent<TextLocalizer>()->SetTerm(term);
}

ButtonBehaviourUI* AddButton(const std::string& name, Transform* parent, Vector2 offset,
                             const std::string& term) {
    constexpr Vector2 size{180, 70};
    GameObject* go = Centred(name, parent, offset, size);
    ViewBuilder::AddImage(go, "Button");
    auto* button = go->AddComponent<ButtonBehaviourUI>();
    // Texts run from their rectangle's top-left corner: an inset line keeps the label inside the button.
    AddTerm(Centred("Label", go->GetTransform(), {0, 0}, {size.x - 30, 26}), term, 26);
    return button;
}

}  // namespace

LocalNotificationsPopup* LocalNotificationsPopupTemplate::Build(Engine::Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("LocalNotificationsPopup", parent);
    // Components wake when the popup first opens.
    root->SetActive(false);
    ViewBuilder::AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", kDim);
    GameObject* panel = Centred("Panel", root->GetTransform(), {0, 0}, {460, 340});
    ViewBuilder::AddImage(panel, "Panel");
    Transform* inside = panel->GetTransform();
    // A width of 420 in a panel of 460 leaves a margin of 20 on each side for both texts.
    AddTerm(Centred("Title", inside, {0, 120}, {420, 50}), LocalNotificationsPopup::TITLE_TERM, 32);
    AddTerm(Centred("Description", inside, {0, 25}, {420, 130}), LocalNotificationsPopup::DESCRIPTION_TERM,
            24);
    // With a width of 180, the offsets of -105 and 105 leave a gap of 30 between the buttons and
    // 35 to each edge of the panel.
    ButtonBehaviourUI* no = AddButton("NoButton", inside, {-105, -115}, NO_TERM);
    ButtonBehaviourUI* yes = AddButton("YesButton", inside, {105, -115}, YES_TERM);
    auto* animator = root->AddComponent<Engine::Animator>();
    Engine::AnimationClip enter;
    enter.name = "Enter";
    enter.length = ENTER_CLIP_LENGTH;
    // The state name must stay equal to the one LocalNotificationsPopup::Open plays.
    animator->AddState("Enter", enter);
    auto* popup = root->AddComponent<LocalNotificationsPopup>();
    popup->SetParts(animator, no, yes);
    return popup;
}
