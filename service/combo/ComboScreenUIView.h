#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "service/combo/IComboScreenUIView.h"

/// The full-screen overlay of the combo rush, with its fades and the camera shake at the rush start.
class ComboScreenUIView final : public Engine::Behaviour, public IComboScreenUIView {
public:
    static constexpr const char* FADE_IN = "ComboScreenUI@FadeIn";
    static constexpr const char* FADE_OUT = "ComboScreenUI@FadeOut";
    /// The camera shake preset of the rush start.
    static constexpr const char* SHAKE_PRESET = "ComboBoostShake";

    /// Template data: the clip-list animation with the two fades, and the scene's camera shake (a
    /// component that is an ICameraShake).
    void SetReferences(Engine::Animation* animation, Engine::Component* shake);

    void Activate() override;
    void Deactivate() override;
    void PlayFadeIn() override;
    void PlayFadeOut() override;
    void PlayShake() override;

private:
    void Play(const char* clip);

    Engine::Weak<Engine::Animation> animation;
    Engine::Weak<Engine::Component> shake;
};
