/*
 * Assembles the rate-us popup in code: a panel, three question sections, two buttons and an
 * animator, whose pointers are gathered in one Parts value and handed to the RateUsPopup component
 * at the end.
 */
#include "settings/rate_us/RateUsPopupTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "settings/kit/SettingsViewKit.h"
#include "settings/rate_us/RateUsPopup.h"
#include "ui/kit/ViewBuilder.h"

RateUsPopup* RateUsPopupTemplate::Build(Engine::Transform* parent) {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* panel = SettingsViewKit::PopupPanel(root, "RateUsPopup", parent, {460, 340});
    Engine::Transform* inside = panel->GetTransform();
    RateUsPopup::Parts parts;
    // The three sections share one position and size, so they would overlap if shown together;
    // each therefore starts inactive.
    auto section = [inside](const char* name, const char* term) {
        Engine::GameObject* go = ViewBuilder::Sized(name, inside, {0.5f, 0.5f}, {400, 130}, {0, 50});
        SettingsViewKit::AddText(ViewBuilder::Sized("Question", go->GetTransform(), {0.5f, 0.5f}, {400, 90}),
                                 term, 30);
        go->SetActive(false);
        return go;
    };
    parts.enjoyingCanvas = section("EnjoyingCanvas", ENJOYING_TERM);
    parts.feedbackCanvas = section("FeedbackCanvas", FEEDBACK_TERM);
    parts.reviewCanvas = section("ReviewCanvas", REVIEW_TERM);
    // Centres 210 apart and widths of 180 leave a gap of 30 between the two buttons.
    parts.noButton = SettingsViewKit::AddButton("NoButton", inside, {-105, -110}, {180, 70},
                                                RateUsPopup::BLUE_BUTTON, NO_TERM);
    parts.yesButton = SettingsViewKit::AddButton("YesButton", inside, {105, -110}, {180, 70},
                                                 RateUsPopup::BLUE_BUTTON, YES_TERM);
    auto* animator = root->AddComponent<Engine::Animator>();
    Engine::AnimationClip enter;
    enter.name = "Enter";
    enter.length = ENTER_CLIP_LENGTH;
    animator->AddState("Enter", enter);
    parts.animator = animator;
    auto* popup = root->AddComponent<RateUsPopup>();
    // Runs after the sections, buttons and animator are filled in, since parts is a local value.
    popup->SetParts(parts);
    return popup;
}
