/*
 * Builds the unlock popup in code and drives it while it is open. Build leaves the popup inactive
 * with its parts wired; Open activates it, and enabling connects the two buttons to the view's
 * events. Taps are passed on as events, so the listener decides what to unlock and when to close.
 * Disabling takes the button handlers off again.
 */
#include "world/restaurants/UnlockableRestaurantUIView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/extensions/AnimatorExtensions.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

constexpr float kEnterLength = 0.25f;
const Engine::Color kDim{0, 0, 0, 0.6f};
using ViewBuilder::Centred;

Engine::Text* Label(Engine::GameObject* go, float fontSize, const std::string& term) {
    Engine::Text* text = ViewBuilder::AddText(go, "", fontSize);
    text->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    // An empty term leaves the text without a localizer, as the cost line needs: its text is set
    // from code.
    if (!term.empty())
        go->AddComponent<TextLocalizer>()->SetTerm(term);
    return text;
}

ButtonBehaviourUI* Button(const std::string& name, Engine::Transform* parent, Engine::Vector2 offset,
                          Engine::Vector2 size, const std::string& sprite, const std::string& term) {
    Engine::GameObject* go = Centred(name, parent, offset, size);
    ViewBuilder::AddImage(go, sprite);
    auto* button = go->AddComponent<ButtonBehaviourUI>();
    // The label is 20 narrower than its button, so the 220 wide unlock button gets a label of 200.
    // An empty term, as on the close button, adds no label at all.
    if (!term.empty())
        Label(Centred("Label", go->GetTransform(), {0, 0}, {size.x - 20, 30}), 24, term);
    return button;
}

}  // namespace

UnlockableRestaurantUIView* UnlockableRestaurantUIView::Build(Engine::Transform* parent) {
    Engine::GameObject* root = ViewBuilder::Stretched("UnlockableRestaurantPopup", parent);
    // Opening a screen is activating it: the popup waits hidden until it is asked for.
    root->SetActive(false);
    ViewBuilder::AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", kDim);
    Engine::GameObject* panel = Centred("Panel", root->GetTransform(), {0, 0}, {440, 380});
    ViewBuilder::AddImage(panel, "Panel");
    Engine::Transform* inside = panel->GetTransform();
    Label(Centred("Title", inside, {0, 140}, {400, 50}), 32, "Main/unlock_restaurant_title");
    Parts parts;
    parts.unlockCostText = Label(Centred("Cost", inside, {0, 50}, {300, 50}), 36, "");
    // This status and the unavailable one share the same position and size, because
    // SetRestaurantUnlockable shows one and hides the other.
    parts.unlockAvailableStatus = Centred("Available", inside, {0, -20}, {360, 36});
    Label(parts.unlockAvailableStatus, 22, "Main/unlock_restaurant_available");
    parts.unlockUnavailableStatus = Centred("Unavailable", inside, {0, -20}, {360, 36});
    Label(parts.unlockUnavailableStatus, 22, "Main/unlock_restaurant_unavailable");
    parts.unlockButton = Button("UnlockButton", inside, {0, -110}, {220, 70}, "StageButtonBlue",
                                "Main/unlock_restaurant_button");
    parts.closeButton = Button("CloseButton", inside, {190, 160}, {56, 56}, "Close", "");
    auto* animator = root->AddComponent<Engine::Animator>();
    Engine::AnimationClip enter;
    enter.name = ENTER_STATE;
    enter.length = kEnterLength;
    // The state is registered under the same name that Open plays.
    animator->AddState(ENTER_STATE, enter);
    parts.animator = animator;
    auto* view = root->AddComponent<UnlockableRestaurantUIView>();
    // The parts have to be in place before the popup is activated: OnEnable subscribes to the
    // buttons it finds there and does not look again while it is listening.
    view->SetParts(parts);
    return view;
}

void UnlockableRestaurantUIView::Open() {
    GetTransform()->SetAsLastSibling();
    // Activated before the coroutine starts, so the enter animation begins on a popup that is
    // already active.
    GetGameObject()->SetActive(true);
    if (parts.animator != nullptr)
        StartCoroutine(AnimatorExtensions::PlayAndDisable(parts.animator, ENTER_STATE));
}

void UnlockableRestaurantUIView::UpdateUnlockCostText(const std::string& text) {
    if (parts.unlockCostText != nullptr)
        parts.unlockCostText->SetText(text);
}

// The two statuses and the button change together, so the message always agrees with whether the
// button takes taps.
void UnlockableRestaurantUIView::SetRestaurantUnlockable(bool unlockable) {
    if (parts.unlockAvailableStatus != nullptr)
        parts.unlockAvailableStatus->SetActive(unlockable);
    if (parts.unlockUnavailableStatus != nullptr)
        parts.unlockUnavailableStatus->SetActive(!unlockable);
    if (parts.unlockButton != nullptr)
        parts.unlockButton->SetInteractable(unlockable);
}

bool UnlockableRestaurantUIView::Interactable() const {
    return parts.unlockButton != nullptr && parts.unlockButton->Interactable();
}

void UnlockableRestaurantUIView::OnEnable() {
    CloseableUI::OnEnable();
    // The flag pairs each subscription with one removal; a second enable without a disable would
    // otherwise make one tap raise its event twice.
    if (listening)
        return;
    listening = true;
    if (parts.unlockButton != nullptr)
        parts.unlockButton->OnDelayedClick().Add(this, &UnlockableRestaurantUIView::HandleUnlock);
    // The close button raises the close request and does not hide the popup itself; the listener
    // answers with ClosePopup.
    if (parts.closeButton != nullptr)
        parts.closeButton->OnDelayedClick().Add(this, &UnlockableRestaurantUIView::HandleClose);
}

void UnlockableRestaurantUIView::OnDisable() {
    // Nothing was added if the popup was not listening, so there is nothing to remove.
    if (!listening)
        return;
    listening = false;
    if (parts.unlockButton != nullptr)
        parts.unlockButton->OnDelayedClick().Remove(this, &UnlockableRestaurantUIView::HandleUnlock);
    if (parts.closeButton != nullptr)
        parts.closeButton->OnDelayedClick().Remove(this, &UnlockableRestaurantUIView::HandleClose);
}
