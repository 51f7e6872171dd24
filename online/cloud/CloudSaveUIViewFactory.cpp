/*
 * Builds the conflict screen and the confirmation screen in code. Small helpers make a text, a
 * localized label, a button and a save card; Create and CreateConfirmation set these on a dimmed
 * root and hand the finished parts to the view through SetParts. Both roots are left inactive, so
 * showing them is up to the caller. The lazy forms put the building off until the screen is first
 * asked for.
 */
#include "online/cloud/CloudSaveUIViewFactory.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

// Black at alpha 0.6, shared by both screens.
const Engine::Color kCloudSaveDim{0, 0, 0, 0.6f};
using ViewBuilder::Centred;

// The text starts empty; a localizer or the view's setters fill it later.
Engine::Text* CloudSaveText(GameObject* go, float fontSize) {
    return ViewBuilder::AddText(go, "", fontSize);
}

void CloudSaveTerm(GameObject* go, const std::string& term, float fontSize) {
    CloudSaveText(go, fontSize);
    go->AddComponent<TextLocalizer>()->SetTerm(term);
}

ButtonBehaviourUI* CloudSaveButton(const std::string& name, Transform* parent, Vector2 offset, Vector2 size,
                                   const std::string& term) {
    GameObject* go = Centred(name, parent, offset, size);
    ViewBuilder::AddImage(go, "Button");
    auto* button = go->AddComponent<ButtonBehaviourUI>();
    // The label is 30 narrower than its button: a width of 180 leaves 150, with 15 free on each
    // side.
    CloudSaveTerm(Centred("Label", go->GetTransform(), {0, 0}, {size.x - 30, 26}), term, 24);
    return button;
}

/// A card: its title, date, time, coin and star texts, and the button that chooses it.
CloudSaveInfoUIView* BuildCard(const std::string& name, Transform* parent, Vector2 offset,
                               const std::string& title) {
    GameObject* card = Centred(name, parent, offset, {240, 300});
    ViewBuilder::AddImage(card, "Panel");
    Transform* inside = card->GetTransform();
    CloudSaveTerm(Centred("Title", inside, {0, 115}, {220, 40}), title, 28);
    Engine::Text* date = CloudSaveText(Centred("Date", inside, {0, 65}, {220, 30}), 22);
    Engine::Text* time = CloudSaveText(Centred("Time", inside, {0, 35}, {220, 30}), 22);
    // Each figure follows the icon that says what it counts: the coins of the save, its stars.
    ViewBuilder::AddImage(Centred("CurrencyIcon", inside, {-70, -5}, {30, 30}), "Coin")
        ->SetRaycastTarget(false);
    // Like the coin icon, this one is no raycast target, so it takes no clicks.
    ViewBuilder::AddImage(Centred("StarsIcon", inside, {-70, -40}, {30, 30}), "Star")
        ->SetRaycastTarget(false);
    // Centred at 20 and 140 wide, the figure starts at -50, just right of the icon, which ends at
    // -55. Each figure shares its icon's height, so the two must be moved together.
    Engine::Text* currency = CloudSaveText(Centred("Currency", inside, {20, -5}, {140, 30}), 24);
    Engine::Text* stars = CloudSaveText(Centred("Stars", inside, {20, -40}, {140, 30}), 24);
    ButtonBehaviourUI* button =
        CloudSaveButton("Button", inside, {0, -105}, {180, 60}, CloudSaveUIViewFactory::CONFIRM_TERM);
    auto* view = card->AddComponent<CloudSaveInfoUIView>();
    // Comes after the button is built, because SetParts also subscribes to its click.
    view->SetParts(date, time, currency, stars, button);
    return view;
}

}  // namespace

CloudSaveUIView* CloudSaveUIViewFactory::Create(Engine::Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("CloudSaveUIView", parent);
    // Made inactive before its children are added, so a half-built screen is not seen.
    root->SetActive(false);
    ViewBuilder::AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", kCloudSaveDim);
    // Narrower than the 540-wide screen, so neither the title nor a card is cut at its edges.
    GameObject* panel = Centred("Panel", root->GetTransform(), {0, 0}, {520, 420});
    ViewBuilder::AddImage(panel, "Panel");
    CloudSaveTerm(Centred("Title", panel->GetTransform(), {0, 175}, {480, 44}), TITLE_TERM, 30);
    // Cards are 240 wide, so centres at -125 and 125 make them span -245 to -5 and 5 to 245. That
    // leaves a gap of 10 between them and 15 to each edge of the 520-wide panel.
    CloudSaveInfoUIView* cloud =
        BuildCard("CloudSaveInfo", panel->GetTransform(), {-125, -25}, CLOUD_TITLE_TERM);
    CloudSaveInfoUIView* local =
        BuildCard("LocalSaveInfo", panel->GetTransform(), {125, -25}, LOCAL_TITLE_TERM);
    auto* view = root->AddComponent<CloudSaveUIView>();
    view->SetParts(cloud, local);
    view->SetCloseEverythingOnTop(false);
    return view;
}

CloudSaveConfirmationUIView* CloudSaveUIViewFactory::CreateConfirmation(Engine::Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("CloudSaveConfirmationUIView", parent);
    root->SetActive(false);
    ViewBuilder::AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", kCloudSaveDim);
    GameObject* panel = Centred("Panel", root->GetTransform(), {0, 0}, {460, 300});
    ViewBuilder::AddImage(panel, "Panel");
    // Left empty here, since the wording depends on which save is about to be replaced.
    Engine::Text* description =
        CloudSaveText(Centred("Description", panel->GetTransform(), {0, 45}, {420, 130}), 24);
    // At 180 wide, the buttons span -195 to -15 and 15 to 195 inside a panel that reaches from
    // -230 to 230, so wider ones soon touch.
    ButtonBehaviourUI* cancel =
        CloudSaveButton("CancelButton", panel->GetTransform(), {-105, -95}, {180, 70}, CANCEL_TERM);
    ButtonBehaviourUI* confirm =
        CloudSaveButton("ConfirmButton", panel->GetTransform(), {105, -95}, {180, 70}, CONFIRM_TERM);
    auto* view = root->AddComponent<CloudSaveConfirmationUIView>();
    // Confirm is passed before cancel although it is built after it. Both have the same type, so a
    // swap would still compile.
    view->SetParts(description, confirm, cancel);
    return view;
}

// The lambda keeps the bare parent pointer and uses it only when the value is first made, so the
// parent must still exist then. Each call returns a separate lazy; to share one screen, share the
// returned pointer.
std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveUIView*>> CloudSaveUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    return std::make_shared<Quorvane::Lazy::Lazy<CloudSaveUIView*>>([parent] { return Create(parent); });
}

// The same rule holds for this parent: it has to outlive the first use.
std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveConfirmationUIView*>>
CloudSaveUIViewFactory::CreateConfirmationLazy(Engine::Transform* parent) {
    return std::make_shared<Quorvane::Lazy::Lazy<CloudSaveConfirmationUIView*>>(
        [parent] { return CreateConfirmation(parent); });
}
