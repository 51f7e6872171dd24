/*
 * Builds the quests screen in code and registers the builder as a prefab, so instantiating the
 * template's name runs it. BuildQuestsScreen makes the root and panel, calls BuildBar for the
 * overall progress and BuildEntry once per slot, and collects the results in Parts for the
 * screen's view. Each entry gets a bar of the same kind. The parts are handed over as soon as each
 * view component is added, while the root is still inactive.
 */
#include "economy/quests/screen/QuestTemplates.h"

#include <string>

#include "economy/quests/screen/QuestEntryUIView.h"
#include "economy/quests/screen/QuestManagerUIView.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/fill_bars/TextContinuousFillBarUI.h"
#include "ui/shell/CloseButton.h"

namespace {

using ViewBuilder::Centered;

// The distance between slot centres. The entries are built 10 lower than this, at 140, which
// leaves a gap of 10 between them.
constexpr float ENTRY_HEIGHT = 150;
constexpr float FIRST_SLOT_Y = 150;

TextContinuousFillBarUI* BuildBar(const std::string& name, Engine::Transform* parent,
                                  const ViewBuilder::Placement& placement) {
    auto* rect = ViewBuilder::MakeRect(name, parent, placement);
    Engine::GameObject* object = rect->GetGameObject();
    // The bar only displays progress, so its images are kept from catching pointer input.
    ViewBuilder::AddImage(object, "OrderTimerBackground")->SetRaycastTarget(false);
    auto* slider = object->AddComponent<Engine::Slider>();
    auto* fill = ViewBuilder::MakeImage("Fill", rect, ViewBuilder::Stretch, "OrderTimerFill");
    fill->SetRaycastTarget(false);
    // BuildQuestsScreen finds this child by the name "Count" to bounce it, so the two names have
    // to change together. The "0/0" stands until the first update of the bar.
    Engine::Text* count = ViewBuilder::MakeText("Count", rect, ViewBuilder::Stretch, "0/0", 22);
    count->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    auto* bar = object->AddComponent<TextContinuousFillBarUI>();
    bar->SetSlider(slider);
    bar->SetFillRect(fill);
    bar->SetProgressText(count);
    return bar;
}

QuestEntryUIView* BuildEntry(int index, Engine::Transform* parent) {
    Engine::GameObject* entry = ViewBuilder::Sized("QuestEntry" + std::to_string(index), parent, {0.5f, 0.5f},
                                                   {460, ENTRY_HEIGHT - 10});
    ViewBuilder::AddImage(entry, "White", {1, 1, 1, 0.9f});
    Engine::Transform* t = entry->GetTransform();
    QuestEntryUIView::Parts parts;
    parts.canvasGroup = entry->AddComponent<Engine::CanvasGroup>();
    parts.selectedState =
        ViewBuilder::MakeImage("Completed", t, ViewBuilder::Stretch, "OrderTimerFill")->GetGameObject();
    // There is no separate look for an open quest: SetCompleted skips the null part and just hides
    // the "Completed" image.
    parts.deselectedState = nullptr;
    parts.icon =
        ViewBuilder::MakeImage("Icon", t, Centered({0, 0.5f}, {80, 80}, {55, 10}), "BottomBarQuestsIcon");
    parts.description =
        ViewBuilder::MakeText("Description", t, Centered({0.5f, 1}, {260, 50}, {-10, -35}), "", 24);
    parts.fillBar = BuildBar("Progress", t, Centered({0.5f, 0}, {260, 30}, {-10, 35}));
    Engine::GameObject* claim = ViewBuilder::Sized("ClaimButton", t, {1, 0.5f}, {110, 90}, {-65, 0});
    ViewBuilder::AddImage(claim, "Button");
    // The reward is a child of the claim button, so it moves and hides together with it.
    parts.rewardText = ViewBuilder::MakeText("Reward", claim->GetTransform(), ViewBuilder::Stretch, "", 26);
    parts.rewardText->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    parts.claimButton = claim->AddComponent<ButtonBehaviourUI>();
    auto* view = entry->AddComponent<QuestEntryUIView>();
    // The view reads its claim button in Awake, so the parts have to be in place before the screen
    // is first activated.
    view->SetParts(parts);
    return view;
}

Engine::GameObject* BuildQuestsScreen(Engine::Transform* parent) {
    Engine::GameObject* root = ViewBuilder::Stretched(QuestManagerUIView::TEMPLATE_PATH, parent);
    // Opening the screen is activating it.
    root->SetActive(false);
    ViewBuilder::AddImage(root, "White", {0, 0, 0, 0.6f});
    Engine::GameObject* panel = ViewBuilder::Sized("Panel", root->GetTransform(), {0.5f, 0.5f}, {500, 720});
    ViewBuilder::AddImage(panel, "Panel");
    Engine::Transform* p = panel->GetTransform();
    QuestManagerUIView::Parts parts;
    parts.progressBar = BuildBar("OverallProgress", p, Centered({0.5f, 1}, {400, 40}, {0, -60}));
    // The bounce scales the count alone, not the whole bar, so the text's transform is passed
    // separately.
    parts.overallProgressText = parts.progressBar->GetTransform()->Find("Count");
    for (int i = 0; i < QuestTemplates::ENTRY_COUNT; ++i) {
        parts.entries.push_back(BuildEntry(i, p));
        // For i = 0, 1 and 2 this gives y = 150, 0 and -150. The order matters: the controller
        // treats the last container as the slot where a new quest arrives.
        parts.containers.push_back({0, FIRST_SLOT_Y - ENTRY_HEIGHT * static_cast<float>(i), 0});
        // The first sync comes a frame after opening, so the entries are put in their slots
        // already here.
        parts.entries.back()->SetPosition(parts.containers.back());
    }
    Engine::GameObject* close = ViewBuilder::Sized("CloseButton", p, {1, 1}, {64, 64}, {-20, -20});
    ViewBuilder::AddImage(close, "Close");
    close->AddComponent<ButtonBehaviourUI>();
    parts.closeButton = close->AddComponent<CloseButton>();
    auto* view = root->AddComponent<QuestManagerUIView>();
    view->SetParts(parts);
    return root;
}

}  // namespace

// Has to run before the screen is first created, because QuestsUIViewFactory::Create throws when
// it gets no view from this template.
void QuestTemplates::Register() {
    Engine::Resources::RegisterPrefab(QuestManagerUIView::TEMPLATE_PATH, BuildQuestsScreen);
}
