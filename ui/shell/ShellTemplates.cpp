/*
 * Builds the shell's screen objects in code and registers each builder under a resource path.
 * Register only stores the builders; one runs when its path is instantiated, receives the parent
 * transform and returns the new root object. The three popups share BuildFrame for the dim layer,
 * panel and texts, then add their own buttons and hand all parts to the popup component through
 * SetParts. Popup roots are returned inactive, so the caller has to open them.
 */
#include "ui/shell/ShellTemplates.h"

#include <string>

#include "engine/math/Vector.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/shell/AlertPopup.h"
#include "ui/shell/BlackOverlayManager.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/ConfirmationPopup.h"
#include "ui/shell/FullscreenRaycastBlocker.h"
#include "ui/shell/SimplePopup.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;

// Shared by the popups' own dim layers and the session overlay, so both darken the screen equally.
const Engine::Color kDim{0, 0, 0, 0.6f};
// The offsets below are measured from the panel's centre, whose edges lie at 220 to the sides and
// 160 up and down; changing this size means moving the texts and buttons too.
constexpr Vector2 kPanelSize{440, 320};
constexpr Vector2 kButtonSize{180, 70};

using ViewBuilder::AddImage;
using ViewBuilder::AddText;
using ViewBuilder::Centred;
using ViewBuilder::Stretched;

// A popup root: inactive until opened, a dim layer that swallows taps, and a panel with a title and
// a body. Components are added while the root is inactive, so they wake when the popup first opens.
struct PopupFrame {
    // The object a builder returns; it carries the popup component.
    GameObject* root = nullptr;
    // The parent of the texts and of the buttons each popup adds.
    GameObject* panel = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* body = nullptr;
};

PopupFrame BuildFrame(const std::string& name, Transform* parent) {
    PopupFrame frame;
    frame.root = Stretched(name, parent);
    frame.root->SetActive(false);
    // Goes in before the panel, so that the panel is drawn over it.
    AddImage(Stretched("Dim", frame.root->GetTransform()), "White", kDim);
    frame.panel = Centred("Panel", frame.root->GetTransform(), {0, 0}, kPanelSize);
    AddImage(frame.panel, "Panel");
    // The title covers heights 90 to 140 and the body -45 to 85, which leaves the strip below -45
    // for the buttons.
    frame.title = AddText(Centred("Title", frame.panel->GetTransform(), {0, 115}, {400, 50}), "", 32);
    frame.body = AddText(Centred("Body", frame.panel->GetTransform(), {0, 20}, {400, 130}), "", 24);
    return frame;
}

// The button type is a parameter because the alert uses a plain engine button and the confirmation
// uses ButtonBehaviourUI. The label is 180 - 30 = 150 wide, so 15 stay free on each side.
template <class TButton>
TButton* AddButton(const std::string& name, Transform* parent, Vector2 offset, const std::string& label) {
    GameObject* go = Centred(name, parent, offset, kButtonSize);
    AddImage(go, "Button");
    auto* button = go->AddComponent<TButton>();
    // An inset line keeps the label inside the button, in its middle.
    AddText(Centred("Label", go->GetTransform(), {0, 0}, {kButtonSize.x - 30, 26}), label, 26)
        ->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    return button;
}

GameObject* BuildCloseableUIManager(Transform* parent) {
    GameObject* go = GameObject::Create("CloseableUIManager", parent);
    go->AddComponent<CloseableUIManager>();
    return go;
}

// The manager sits on the overlay itself, so the overlay moves, and parks, together with it.
GameObject* BuildOverlayManager(Transform* parent) {
    GameObject* go = Stretched("OverlayManager", parent);
    // Inactive while it is put together, so that the manager wakes with its image and button
    // already set; activating it earlier would wake the manager without them.
    go->SetActive(false);
    Engine::Image* image = AddImage(go, "White", kDim);
    auto* button = go->AddComponent<Engine::Button>();
    go->AddComponent<BlackOverlayManager>()->SetParts(image, button);
    go->SetActive(true);
    return go;
}

GameObject* BuildRaycastBlocker(Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>("FullscreenRaycastBlocker", parent);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    // Sorting on the overlay layer is what places the blocker relative to the other canvases.
    ViewBuilder::SortOnLayer(canvas->GetGameObject(), CanvasId::FullscreenUIOverlays);
    go->AddComponent<Engine::GraphicRaycaster>();
    // A clear image covers the whole area, so it can take the taps without hiding what lies
    // beneath.
    AddImage(Stretched("Blocker", go->GetTransform()), "", Engine::Color::Clear());
    go->AddComponent<FullscreenRaycastBlocker>();
    return go;
}

// Sets no sorting order here, because PopupManager assigns one to this canvas with each popup it
// shows.
GameObject* BuildPopupContainer(Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>("PopupManager", parent);
    go->AddComponent<Engine::Canvas>();
    go->AddComponent<Engine::GraphicRaycaster>();
    return go;
}

GameObject* BuildSimplePopup(Transform* parent) {
    PopupFrame frame = BuildFrame("SimplePopup", parent);
    frame.root->AddComponent<SimplePopup>()->SetParts(frame.title, frame.body);
    return frame.root;
}

GameObject* BuildAlertPopup(Transform* parent) {
    PopupFrame frame = BuildFrame("AlertPopup", parent);
    // A single button, centred; it covers heights -145 to -75, which is 15 above the panel's lower
    // edge.
    auto* confirm = AddButton<Engine::Button>("ConfirmButton", frame.panel->GetTransform(), {0, -110}, "OK");
    frame.root->AddComponent<AlertPopup>()->SetParts(frame.title, frame.body, confirm);
    return frame.root;
}

GameObject* BuildConfirmationPopup(Transform* parent) {
    PopupFrame frame = BuildFrame("ConfirmationPopup", parent);
    Transform* panel = frame.panel->GetTransform();
    // At offsets -100 and 100 the 180 wide buttons cover -190 to -10 and 10 to 190: a gap of 20
    // between them and 30 to each side of the panel.
    auto* cancel = AddButton<ButtonBehaviourUI>("CancelButton", panel, {-100, -110}, "");
    auto* confirm = AddButton<ButtonBehaviourUI>("ConfirmButton", panel, {100, -110}, "");
    // Centred near the panel's upper right corner, it reaches 228 to the side and 168 up, so it
    // juts out by 8 on both edges.
    GameObject* closeObject = Centred("CloseButton", panel, {200, 140}, {56, 56});
    AddImage(closeObject, "Close");
    auto* close = closeObject->AddComponent<ButtonBehaviourUI>();
    frame.root->AddComponent<ConfirmationPopup>()->SetParts(frame.title, frame.body, cancel, confirm, close);
    return frame.root;
}

}  // namespace

void ShellTemplates::Register() {
    Engine::Resources::RegisterPrefab("UI/CloseableUIManager", BuildCloseableUIManager);
    Engine::Resources::RegisterPrefab("OverlayManager", BuildOverlayManager);
    Engine::Resources::RegisterPrefab("UI/FullscreenRaycastBlocker", BuildRaycastBlocker);
    // This path must equal PopupManager::PopupManagerPath, and the three below must equal its
    // "Popups/" prefix plus the popup's class name; a mismatch makes the display calls fail.
    Engine::Resources::RegisterPrefab("Popups/PopupManager", BuildPopupContainer);
    Engine::Resources::RegisterPrefab("Popups/SimplePopup", BuildSimplePopup);
    Engine::Resources::RegisterPrefab("Popups/AlertPopup", BuildAlertPopup);
    Engine::Resources::RegisterPrefab("Popups/ConfirmationPopup", BuildConfirmationPopup);
}
