/*
 * Builds the two item-earned popups in code and registers them as prefabs that can be instantiated
 * by name. Both come from BuildPopup and differ only in object name and panel color. The builder
 * gathers the pieces in Parts and hands them to the view, which fills in the texts and the icon at
 * each Show.
 */
#include "economy/rewards/EarnedItemTemplates.h"

#include "economy/rewards/EarnedItemView.h"
#include "economy/rewards/EarnedItemViewFactory.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

using ViewBuilder::Centered;

// Sets just a name and a length in seconds; no motion is defined here.
Engine::AnimationClip Clip(const char* name, float length) {
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    return clip;
}

// A dimmed screen, a panel with the title, the icon and the amount line, and a close button. The
// calendar popup is the same popup on a warmer panel.
Engine::GameObject* BuildPopup(const char* name, Engine::Transform* parent, Engine::Color panelColor) {
    Engine::GameObject* root = ViewBuilder::Stretched(name, parent);
    root->SetActive(false);  // shown by its first item
    EarnedItemView::Parts parts;
    Engine::Image* overlay =
        ViewBuilder::MakeImage("Overlay", root->GetTransform(), ViewBuilder::Stretch, "White");
    overlay->SetColor({0, 0, 0, 0.6f});
    // The view switches this object on at Show and off as soon as a close begins, ahead of the
    // panel.
    parts.overlay = overlay->GetGameObject();
    Engine::GameObject* panel = ViewBuilder::Sized("Panel", root->GetTransform(), {0.5f, 0.5f}, {460, 520});
    parts.background = ViewBuilder::AddImage(panel, "Panel", panelColor);
    Engine::Transform* p = panel->GetTransform();
    // Empty because EarnedItemView::Show writes the title for each item; the description below
    // works the same way.
    parts.title = ViewBuilder::MakeText("Title", p, Centered({0.5f, 1}, {420, 60}, {0, -60}), "", 36);
    parts.title->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    // The sprite given here is a placeholder until Show sets the item's own.
    parts.image = ViewBuilder::MakeImage("Icon", p, Centered({0.5f, 0.5f}, {180, 180}, {0, 30}), "Coin");
    // The icon takes no pointer hits, so it can't swallow a click.
    parts.image->SetRaycastTarget(false);
    parts.description =
        ViewBuilder::MakeText("Description", p, Centered({0.5f, 0}, {420, 60}, {0, 130}), "", 30);
    parts.description->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    Engine::GameObject* close = ViewBuilder::Sized("CloseButton", p, {0.5f, 0}, {200, 70}, {0, 50});
    ViewBuilder::AddImage(close, "StageButtonGreen");
    Engine::Text* ok = ViewBuilder::MakeText("Label", close->GetTransform(), ViewBuilder::Stretch, "", 30);
    ok->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    // This label is the same for every item, so it follows a localization term and is not among
    // the view's parts.
    ok->GetGameObject()->AddComponent<TextLocalizer>()->SetTerm("Generic/generic_ok");
    parts.closeButton = close->AddComponent<ButtonBehaviourUI>();
    parts.animator = root->AddComponent<Engine::Animator>();
    // The view plays its states by these same constants, so the names must match.
    parts.animator->AddState(EarnedItemView::SHOW_STATE,
                             Clip(EarnedItemView::SHOW_STATE, EarnedItemTemplates::SHOW_LENGTH));
    // The view switches the popup off after this clip, so its length is also how long the popup
    // lingers after a close that brings no new item.
    parts.animator->AddState(EarnedItemView::HIDE_STATE,
                             Clip(EarnedItemView::HIDE_STATE, EarnedItemTemplates::HIDE_LENGTH));
    // Comes last because SetParts stores a copy: a pointer filled in afterwards would not reach
    // the view. The view's Awake also reads the close button from it.
    root->AddComponent<EarnedItemView>()->SetParts(parts);
    return root;
}

}  // namespace

// Has to run before a popup is first needed, since EarnedItemViewFactory's lazies instantiate by
// these names.
void EarnedItemTemplates::Register() {
    Engine::Resources::RegisterPrefab(EarnedItemViewFactory::DEFAULT_TEMPLATE, [](Engine::Transform* parent) {
        return BuildPopup(EarnedItemViewFactory::DEFAULT_TEMPLATE, parent, Engine::Color::White());
    });
    Engine::Resources::RegisterPrefab(
        EarnedItemViewFactory::CALENDAR_TEMPLATE, [](Engine::Transform* parent) {
            // Full red with green at 0.93 and blue at 0.8 gives the warmer tint.
            return BuildPopup(EarnedItemViewFactory::CALENDAR_TEMPLATE, parent, {1, 0.93f, 0.8f, 1});
        });
}
