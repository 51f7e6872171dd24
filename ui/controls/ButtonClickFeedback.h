#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/controls/ButtonClickVisualEffectFactory.h"
#include "ui/controls/IButtonClickSoundEffect.h"

/// Plays the feedback of a button click: the click sound, the small visual effect, or both.
class ButtonClickFeedback {
public:
    /// The shared feedback, made on first use: it plays the running session's click sound and takes
    /// its effects from the shared factory.
    static ButtonClickFeedback& Instance();
    /// A feedback with its own sound and effect factory (either may be null).
    ButtonClickFeedback(IButtonClickSoundEffect* sfx, ButtonClickVisualEffectFactory* vfxFactory);

    /// A routine: None ends; Sound plays the click and ends; Visual runs an effect on the host to
    /// its end; All plays the click and, when it counts as played (or no session sound exists),
    /// runs the effect.
    Engine::Routine PlayButtonClick(Engine::Behaviour* host, ButtonFeedbackOptions options);
    /// Starts PlayButtonClick on the host.
    Engine::Coroutine PlayButtonClickCoroutine(Engine::Behaviour* host, ButtonFeedbackOptions options);

private:
    ButtonClickFeedback(std::function<IButtonClickSoundEffect*()> sfxSource,
                        std::function<ButtonClickVisualEffectFactory*()> factorySource);
    Engine::Routine PlayVisual(Engine::Behaviour* host);

    std::function<IButtonClickSoundEffect*()> sfx;
    std::function<ButtonClickVisualEffectFactory*()> vfxFactory;
};
