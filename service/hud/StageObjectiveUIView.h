#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Animation;
}
class LocalizationParamsManager;

/// The banner that shows a starting stage's goal and limit before play begins: one goal line per goal
/// type and one limit line per limit type, each a localized label with its value as a parameter.
class StageObjectiveUIView final : public Engine::Behaviour {
public:
    static constexpr const char* GOAL_PARAM_NAME = "GOAL";
    static constexpr const char* RESTRICTION_PARAM_NAME = "RT";
    static constexpr const char* FADE_IN = "FadeIn";
    static constexpr const char* FADE_OUT = "FadeOut";
    /// The fade-in clip's event at which the objective sound plays.
    static constexpr const char* SOUND_EVENT = "PlayStageObjectiveSound";

    /// Template data of the banner: its clips and its four labels.
    struct References {
        Engine::Animation* animation = nullptr;
        LocalizationParamsManager* serveGoalLPM = nullptr;
        LocalizationParamsManager* collectGoalLPM = nullptr;
        LocalizationParamsManager* serveRestrictionLPM = nullptr;
        LocalizationParamsManager* timeRestrictionLPM = nullptr;
    };

    /// Takes the parts.
    void SetReferences(References value);

    /// Raised at the fade-in clip's sound moment.
    Engine::Event<>& OnPlayStageObjectiveSound() { return playStageObjectiveSound; }

    /// Activates the banner and plays its fade-in, ending a fade-out under way.
    void PlayFadeInAnimation();
    /// Activates the banner, plays its fade-out to the end and then deactivates it.
    void PlayFadeOutAnimation();
    /// Shows the serve line with the goal instead of the collect line.
    void SetServeGoal(int goal);
    /// Shows the collect line with the goal instead of the serve line.
    void SetCollectGoal(int goal);
    /// Shows the customer limit line with the text instead of the time line.
    void SetServeRestriction(const std::string& text);
    /// Shows the time limit line with the text instead of the customer line.
    void SetTimeRestriction(const std::string& text);
    /// Raises OnPlayStageObjectiveSound; only the fade-in clip calls it.
    void PlayStageObjectiveSound();

protected:
    void OnDestroy() override;

private:
    Engine::Routine FadeOut();
    void HandleAnimationEvent(const std::string& function);

    Engine::Weak<Engine::Animation> animation;
    Engine::Weak<LocalizationParamsManager> serveGoalLPM;
    Engine::Weak<LocalizationParamsManager> collectGoalLPM;
    Engine::Weak<LocalizationParamsManager> serveRestrictionLPM;
    Engine::Weak<LocalizationParamsManager> timeRestrictionLPM;
    Engine::Coroutine fadeOut;
    Engine::Event<> playStageObjectiveSound;
};
