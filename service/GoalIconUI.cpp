/*
 * Builds a star from two stacked images and switches its look by enabling or disabling them. The
 * images' enabled flags are the only record of the state, so the queries read them back. Both
 * images are held weakly, and a missing one is skipped.
 */
#include "service/GoalIconUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

GoalIconUI* GoalIconUI::Build(const std::string& name, Engine::Transform* parent,
                              const ViewBuilder::Placement& placement) {
    Engine::RectTransform* rect = ViewBuilder::MakeRect(name, parent, placement);
    Engine::Image* empty = ViewBuilder::MakeImage("Empty", rect, ViewBuilder::Stretch, "StarEmpty");
    Engine::Image* full = ViewBuilder::MakeImage("Full", rect, ViewBuilder::Stretch, "Star");
    auto* icon = rect->GetGameObject()->AddComponent<GoalIconUI>();
    icon->SetParts(empty, full);
    // Must follow SetParts, since without the images Clear would change nothing and both faces
    // would keep their initial state.
    icon->Clear();
    return icon;
}

void GoalIconUI::SetParts(Engine::Image* emptyValue, Engine::Image* fullValue) {
    emptyIcon = emptyValue;
    fullIcon = fullValue;
}

void GoalIconUI::Fill() {
    if (auto* full = fullIcon.Get())
        full->SetEnabled(true);
    if (auto* empty = emptyIcon.Get())
        empty->SetEnabled(false);
}

void GoalIconUI::Clear() {
    if (auto* full = fullIcon.Get())
        full->SetEnabled(false);
    if (auto* empty = emptyIcon.Get())
        empty->SetEnabled(true);
}

// Afterwards IsEmpty and IsFull are both true, so neither is the opposite of the other.
void GoalIconUI::Show() {
    if (auto* full = fullIcon.Get())
        full->SetEnabled(true);
    if (auto* empty = emptyIcon.Get())
        empty->SetEnabled(true);
}

// Afterwards IsEmpty and IsFull are both false, which keeps GoalFillBarUI::UpdateSlider from
// filling a hidden star.
void GoalIconUI::Hide() {
    if (auto* full = fullIcon.Get())
        full->SetEnabled(false);
    if (auto* empty = emptyIcon.Get())
        empty->SetEnabled(false);
}

void GoalIconUI::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

// False as well when the image is gone.
bool GoalIconUI::IsEmpty() const {
    auto* empty = emptyIcon.Get();
    return empty != nullptr && empty->Enabled();
}

bool GoalIconUI::IsFull() const {
    auto* full = fullIcon.Get();
    return full != nullptr && full->Enabled();
}
