#include "service/hud/StageHudTemplates.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "service/goals/GoalFillBarUI.h"
#include "service/goals/GoalTemplates.h"
#include "service/hud/StageObjectiveUIView.h"
#include "service/hud/StageProgressUIView.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/LocalizationParamsManager.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

Engine::Text* HudText(const std::string& name, Engine::Transform* parent,
                      const ViewBuilder::Placement& placement, float fontSize) {
    Engine::Text* text = ViewBuilder::MakeText(name, parent, placement, "", fontSize);
    text->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    return text;
}

Engine::Animation* Clips(Engine::GameObject* go, const char* name, float length) {
    auto* clips = go->AddComponent<Engine::Animation>();
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clips->AddClip(clip);
    return clips;
}

LocalizationParamsManager* BannerLine(const std::string& name, Engine::Transform* banner, float y,
                                      const char* term) {
    Engine::Text* text = HudText(name, banner, ViewBuilder::Centered({0.5f, 0.5f}, {400, 48}, {0, y}), 30);
    Engine::GameObject* go = text->GetGameObject();
    auto* parameters = go->AddComponent<LocalizationParamsManager>();
    go->AddComponent<TextLocalizer>()->SetTerm(term);
    return parameters;
}

}  // namespace

StageProgressUIView* StageHudTemplates::BuildStageProgress(Engine::Transform* screen) {
    Engine::RectTransform* rect =
        ViewBuilder::MakeRect("StageProgress", screen, ViewBuilder::Centered({0, 1}, {380, 76}, {206, -152}));
    Engine::GameObject* go = rect->GetGameObject();
    ViewBuilder::MakeDecoration("Background", rect, ViewBuilder::Stretch, "MapStageProgress");

    StageProgressUIView::References refs;
    // The goal at the left: its icon, where the stage's coins land, with the count below it.
    refs.goalIcon = ViewBuilder::MakeDecoration("GoalIcon", rect,
                                                ViewBuilder::Centered({0, 0.5f}, {44, 44}, {32, 8}), "");
    auto* sparkle = Engine::GameObject::Create("GoalReceivedFeedback", refs.goalIcon->GetTransform());
    refs.goalReceivedParticleFeedback = sparkle->AddComponent<Engine::ParticleSystem>();
    refs.goalReceivedParticleFeedback->SetLoop(true);
    refs.goalProgressText =
        HudText("GoalProgress", rect, ViewBuilder::Centered({0, 0.5f}, {60, 24}, {32, -24}), 20);
    // Long enough that the closest goals of a stage (a sixth of the bar apart) keep their stars apart.
    refs.goalFillBar = GoalTemplates::BuildGoalFillBar(
        "GoalFillBar", rect, ViewBuilder::Centered({0, 0.5f}, {220, 14}, {178, 4}), HUD_STARS);

    // The limit at the right: its icon over the time or customers left.
    refs.constraintIcon = ViewBuilder::MakeDecoration(
        "ConstraintIcon", rect, ViewBuilder::Centered({1, 0.5f}, {32, 32}, {-40, 14}), "");
    refs.constraintProgressText =
        HudText("ConstraintProgress", rect, ViewBuilder::Centered({1, 0.5f}, {80, 28}, {-40, -18}), 22);
    // The time left ("1m 27s") keeps to one line and shrinks into the bar rather than wrapping out of it.
    refs.constraintProgressText->SetWordWrapping(false);
    refs.constraintProgressText->SetAutoSizing(true);
    refs.constraintProgressText->SetFontSizeRange(12, 22);
    refs.constraintAlertAnimation =
        Clips(refs.constraintProgressText->GetGameObject(), "ConstraintAlert", 0.5f);
    refs.constraintAttentionColor = Engine::Color(0.92f, 0.34f, 0.34f, 1);

    // The board that closes the restaurant sits on the limit's icon, inside the HUD, so it covers nothing
    // on the floor (the ticket board and the counter stay in sight); its sign shows once its clip plays.
    Engine::RectTransform* board =
        ViewBuilder::MakeRect("ClosedBoard", rect, ViewBuilder::Centered({1, 0.5f}, {30, 30}, {-22, 22}));
    refs.closedBoard = board->GetGameObject();
    refs.closedBoardAnimation = Clips(refs.closedBoard, "ClosedBoardShow", 0.6f);
    refs.closedBoardSign =
        ViewBuilder::MakeDecoration("Sign", board, ViewBuilder::Stretch, "StageClosedBoard")->GetGameObject();
    refs.closedBoardSign->SetActive(false);

    auto* view = go->AddComponent<StageProgressUIView>();
    view->SetReferences(refs);
    // Nothing to show until a stage starts.
    go->SetActive(false);
    return view;
}

StageObjectiveUIView* StageHudTemplates::BuildStageObjective(Engine::Transform* screen) {
    Engine::RectTransform* rect =
        ViewBuilder::MakeRect("StageObjective", screen, ViewBuilder::Centered({0.5f, 0.5f}, {440, 160}));
    Engine::GameObject* go = rect->GetGameObject();
    go->SetActive(false);
    ViewBuilder::MakeDecoration("Banner", rect, ViewBuilder::Stretch, "StageObjectiveBanner");
    StageObjectiveUIView::References refs;
    refs.serveGoalLPM = BannerLine("ServeGoal", rect, 28, SERVE_GOAL_TERM);
    refs.collectGoalLPM = BannerLine("CollectGoal", rect, 28, COLLECT_GOAL_TERM);
    refs.serveRestrictionLPM = BannerLine("ServeRestriction", rect, -28, SERVE_RESTRICTION_TERM);
    refs.timeRestrictionLPM = BannerLine("TimeRestriction", rect, -28, TIME_RESTRICTION_TERM);
    auto* clips = go->AddComponent<Engine::Animation>();
    Engine::AnimationClip fadeIn;
    fadeIn.name = StageObjectiveUIView::FADE_IN;
    fadeIn.length = 0.4f;
    fadeIn.events.push_back({0.1f, StageObjectiveUIView::SOUND_EVENT});
    clips->AddClip(fadeIn);
    Engine::AnimationClip fadeOut;
    fadeOut.name = StageObjectiveUIView::FADE_OUT;
    fadeOut.length = 0.3f;
    clips->AddClip(fadeOut);
    refs.animation = clips;
    auto* view = go->AddComponent<StageObjectiveUIView>();
    view->SetReferences(refs);
    return view;
}
