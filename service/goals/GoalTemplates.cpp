/*
 * Assembles the goal widgets from rectangles, decorations and texts, then adds the component that
 * takes those parts as its references. BuildStar is the shared path for both kinds of star, and
 * the animated one gets its clip added afterwards. The bar makes its stars through BuildGoalIcon
 * and hands them over in index order, which is the order in which goals are assigned to them.
 */
#include "service/goals/GoalTemplates.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "service/goals/AnimatedGoalIconUI.h"
#include "service/goals/GoalFillBarUI.h"
#include "service/goals/GoalIconUI.h"

namespace {

// A reached star swells by a third and settles back within a quarter of a second.
Engine::AnimationCurve StarBounce() {
    // Keys give the time first, then the scale: 1 at the start, 1.35 at 0.1 seconds and 1 again at
    // 0.25, where the bounce ends.
    return Engine::AnimationCurve({{0, 1, 0, 0}, {0.1f, 1.35f, 0, 0}, {0.25f, 1, 0, 0}});
}

// T must be GoalIconUI or derive from it, since the parts go in through its SetReferences.
template <class T>
T* BuildStar(const std::string& name, Engine::Transform* parent, const ViewBuilder::Placement& placement,
             bool withGoalText) {
    Engine::RectTransform* rect = ViewBuilder::MakeRect(name, parent, placement);
    GoalIconUI::References refs;
    refs.emptyIcon =
        ViewBuilder::MakeDecoration("Empty", rect, ViewBuilder::Stretch, GoalTemplates::EMPTY_STAR_SPRITE);
    refs.fullIcon =
        ViewBuilder::MakeDecoration("Full", rect, ViewBuilder::Stretch, GoalTemplates::FULL_STAR_SPRITE);
    if (withGoalText) {
        // The text is sized from the star's height: a height of 100 gives a box of 200 by 60, an
        // offset of -40 and a text size of 45.
        const float size = rect->Rect().height;
        refs.goalText = ViewBuilder::MakeText(
            "Goal", rect, ViewBuilder::Centered({0.5f, 0}, {size * 2, size * 0.6f}, {0, -size * 0.4f}), "",
            size * 0.45f);
        refs.goalText->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    }
    refs.bounceCurve = StarBounce();
    T* star = rect->GetGameObject()->template AddComponent<T>();
    star->SetReferences(std::move(refs));
    // Clear settles which face shows, and needs the references set just before.
    star->Clear();
    return star;
}

}  // namespace

GoalIconUI* GoalTemplates::BuildGoalIcon(const std::string& name, Engine::Transform* parent,
                                         const ViewBuilder::Placement& placement, bool withGoalText) {
    return BuildStar<GoalIconUI>(name, parent, placement, withGoalText);
}

AnimatedGoalIconUI* GoalTemplates::BuildAnimatedGoalIcon(const std::string& name, Engine::Transform* parent,
                                                         const ViewBuilder::Placement& placement) {
    // There is no goal text here, so SetGoal on this star stores the number but writes it nowhere.
    AnimatedGoalIconUI* star = BuildStar<AnimatedGoalIconUI>(name, parent, placement, false);
    auto* clips = star->GetGameObject()->AddComponent<Engine::Animation>();
    Engine::AnimationClip fill;
    fill.name = "GoalIconFill";
    fill.length = FILL_CLIP_LENGTH;
    // With a length of 0.5 seconds the event falls at about 0.33. HandleAnimationEvent compares
    // with the same constant, so the two stay in step.
    fill.events.push_back({FILL_CLIP_LENGTH * 2 / 3, AnimatedGoalIconUI::STAR_EARNED_EVENT});
    clips->AddClip(fill);
    star->SetFillAnimation(clips);
    return star;
}

GoalFillBarUI* GoalTemplates::BuildGoalFillBar(const std::string& name, Engine::Transform* parent,
                                               const ViewBuilder::Placement& placement, int stars) {
    Engine::RectTransform* rect = ViewBuilder::MakeRect(name, parent, placement);
    Engine::GameObject* go = rect->GetGameObject();
    GoalFillBarUI::References refs;
    refs.canvas = go->AddComponent<Engine::Canvas>();
    ViewBuilder::MakeDecoration("Background", rect, ViewBuilder::Stretch, "GoalBarBackground");
    Engine::RectTransform* sliderRect = ViewBuilder::MakeRect("Slider", rect, ViewBuilder::Stretch);
    refs.slider = sliderRect->GetGameObject()->AddComponent<Engine::Slider>();
    refs.slider->SetInteractable(false);
    refs.fillRect = ViewBuilder::MakeDecoration("Fill", sliderRect, ViewBuilder::Stretch, "GoalBarFill");
    // The image follows the slider only through GoalFillBarUI's SetValue, so its starting amount
    // is set by hand.
    refs.fillRect->SetFillAmount(0);
    // A bar 50 high gets stars of 80 by 80, centred on it until UpdateGoals moves them.
    const float size = rect->Rect().height * 1.6f;
    for (int i = 0; i < stars; ++i) {
        GoalIconUI* star = BuildGoalIcon("Star" + std::to_string(i), rect,
                                         ViewBuilder::Centered({0.5f, 0.5f}, {size, size}), true);
        // Stars stay hidden until UpdateGoals places them, and those beyond the number of goals
        // remain so.
        star->Hide();
        refs.goalsIcon.push_back(star);
    }
    auto* bar = go->AddComponent<GoalFillBarUI>();
    bar->SetReferences(std::move(refs));
    return bar;
}
