/*
 * Builds the popup's object tree in code and registers the builder as a prefab under the popup's
 * template path. Build makes the dimmed root and the panel, then gathers the pieces that need
 * driving later in a Parts record, which it hands to the popup component at the end. Two helpers
 * make the texts and buttons and attach a localizer to each text.
 */
#include "monetization/shop/gems/InsufficientHardCurencyPopupTemplate.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "monetization/shop/gems/InsufficientHardCurencyPopup.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

using ViewBuilder::Centered;

// The text starts blank and its TextLocalizer gets the term. Returning the text lets the caller
// add more components to the same object, as the description does.
Engine::Text* Label(Engine::Transform* parent, const char* name, const ViewBuilder::Placement& placement,
                    const char* term, float size) {
    Engine::Text* text = ViewBuilder::MakeText(name, parent, placement, "", size);
    text->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    text->GetGameObject()->AddComponent<TextLocalizer>()->SetTerm(term);
    return text;
}

// Only x differs in the placement of the two buttons. At -105 and 105 their centres are 210 apart,
// so with a width of 190 a gap of 20 remains between them.
ButtonBehaviourUI* Button(Engine::Transform* parent, const char* name, float x, const char* sprite,
                          const char* term) {
    Engine::GameObject* go = ViewBuilder::Sized(name, parent, {0.5f, 0}, {190, 70}, {x, 60});
    ViewBuilder::AddImage(go, sprite);
    Label(go->GetTransform(), "Label", ViewBuilder::Stretch, term, 28);
    return go->AddComponent<ButtonBehaviourUI>();
}

// A dimmed screen and a panel: the title, the gem icon, the line with the missing gems, cancel and shop.
Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::GameObject* root = ViewBuilder::Stretched(InsufficientHardCurencyPopup::TEMPLATE_PATH, parent);
    // Staying inactive during the build also keeps the popup's OnEnable from running before
    // SetParts has supplied the buttons.
    root->SetActive(false);  // opened by a payment that falls short
    ViewBuilder::AddImage(root, "White", {0, 0, 0, 0.6f});
    Engine::GameObject* panel = ViewBuilder::Sized("Panel", root->GetTransform(), {0.5f, 0.5f}, {460, 420});
    ViewBuilder::AddImage(panel, "Panel");
    Engine::Transform* p = panel->GetTransform();
    Label(p, "Title", Centered({0.5f, 1}, {420, 50}, {0, -45}), "Main/not_enough_hc_title", 34);
    ViewBuilder::MakeDecoration("Icon", p, Centered({0.5f, 0.5f}, {110, 110}, {0, 60}), "Hard");
    Engine::Text* description = Label(p, "Description", Centered({0.5f, 0.5f}, {420, 70}, {0, -30}),
                                      "Main/not_enough_hc_description", 26);
    InsufficientHardCurencyPopup::Parts parts;
    // The manager sits on the object that carries the description's TextLocalizer, which ties the
    // number written by Open to this line of text.
    parts.parameters = description->GetGameObject()->AddComponent<LocalizationParamsManager>();
    parts.cancelButton = Button(p, "CancelButton", -105, "Button", "Generic/generic_no");
    parts.confirmButton = Button(p, "ConfirmButton", 105, "StageButtonGreen", "Main/not_enough_hc_shop");
    parts.animator = root->AddComponent<Engine::Animator>();
    Engine::AnimationClip enter;
    // The clip and its state carry the name that Open plays, so all three must change together.
    enter.name = InsufficientHardCurencyPopup::ENTER_STATE;
    enter.length = InsufficientHardCurencyPopupTemplate::ENTER_LENGTH;
    parts.animator->AddState(InsufficientHardCurencyPopup::ENTER_STATE, enter);
    root->AddComponent<InsufficientHardCurencyPopup>()->SetParts(parts);
    return root;
}

}  // namespace

// Must run before the popup is first instantiated by its path.
void InsufficientHardCurencyPopupTemplate::Register() {
    Engine::Resources::RegisterPrefab(InsufficientHardCurencyPopup::TEMPLATE_PATH, Build);
}
