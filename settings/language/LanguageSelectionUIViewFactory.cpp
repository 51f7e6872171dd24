/*
 * Builds the language popup in code and hands it out either at once or lazily. RegisterTemplate
 * ties the template path to BuildPopup, so it has to run before a popup is made from that path.
 * BuildPopup in turn gives the view BuildEntry as its entry template, which the view runs once per
 * language.
 */
#include "settings/language/LanguageSelectionUIViewFactory.h"

#include "common/shell/LazySceneView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "settings/kit/SettingsViewKit.h"
#include "ui/kit/ViewBuilder.h"

namespace {

constexpr Engine::Vector2 kEntrySize{360, 64};
// Distance between the tops of neighbouring entries: 64 of height plus a gap of 12.
constexpr float kEntryStep = 76;

Engine::GameObject* BuildEntry(Engine::Transform* parent) {
    // Each entry goes below the ones before it.
    const float index = static_cast<float>(parent->ChildCount());
    // Offsets are measured down from the parent's top edge: the first entry sits at -32, the
    // second at -108, the third at -184. The child count must be read before this entry is added,
    // or each would land one step too low.
    Engine::GameObject* go = ViewBuilder::Sized("LanguageEntry", parent, {0.5f, 1}, kEntrySize,
                                                {0, -kEntrySize.y / 2 - index * kEntryStep});
    Engine::Image* background = ViewBuilder::AddImage(go, LanguageSelectionEntryUI::BLUE_BUTTON);
    auto* button = go->AddComponent<ButtonBehaviourUI>();
    Engine::GameObject* label =
        ViewBuilder::Sized("Label", go->GetTransform(), {0.5f, 0.5f}, {kEntrySize.x - 30, 28});
    // With an empty term AddText adds no localizer, so the one added below is the label's only
    // one; its term arrives later through the entry's Setup.
    SettingsViewKit::AddText(label, "", 28, Engine::Color::White())
        ->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    auto* text = label->AddComponent<TextLocalizer>();
    auto* entry = go->AddComponent<LanguageSelectionEntryUI>();
    entry->SetParts(text, button, background);
    return go;
}

Engine::GameObject* BuildPopup(Engine::Transform* parent) {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* panel =
        SettingsViewKit::PopupPanel(root, "LanguageSelectionUIView", parent, {460, 560});
    // Above the settings panel that opens it.
    SettingsViewKit::OnOwnLayer(root, CanvasId::PersistentUIPopups);
    Engine::Transform* inside = panel->GetTransform();
    SettingsViewKit::AddText(ViewBuilder::Sized("Title", inside, {0.5f, 1}, {380, 36}, {0, -50}),
                             LanguageSelectionUIView::TITLE_TERM, 34)
        ->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Top);
    // Five entries take 368 of the 420 height; a sixth would end at 444, below the column.
    Engine::GameObject* list = ViewBuilder::Sized("Entries", inside, {0.5f, 1}, {380, 420}, {0, -300});
    SettingsViewKit::AddCloseButton(inside);
    auto* view = root->AddComponent<LanguageSelectionUIView>();
    view->SetParts({"LanguageEntry", BuildEntry}, list->GetTransform());
    return root;
}

}  // namespace

LanguageSelectionUIView* LanguageSelectionUIViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Resources::Instantiate(TEMPLATE_PATH, parent);
    // PopupPanel leaves the root inactive, so the search has to include inactive objects.
    return made->GetComponentInChildren<LanguageSelectionUIView>(true);
}

std::unique_ptr<Quorvane::Lazy::ILazy<LanguageSelectionUIView>> LanguageSelectionUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    return LazySceneView<LanguageSelectionUIView>::FromTemplate(TEMPLATE_PATH, parent);
}

void LanguageSelectionUIViewFactory::RegisterTemplate() {
    Engine::Resources::RegisterPrefab(TEMPLATE_PATH, BuildPopup);
}
