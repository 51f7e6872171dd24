#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "service/combo/IComboScoreUIView.h"
#include "ui/kit/particles/ShiningArea.h"

/// The combo meter: a radially filled ring with a cap at each end, a face and an icon, which glows and
/// sparkles during the rush.
class ComboScoreUIView final : public Engine::Behaviour, public IComboScoreUIView {
public:
    static constexpr const char* BOOST_CLIP = "ComboScoreUI@Boost";
    static constexpr const char* INCREASE_CLIP = "ComboScoreUI@Increase";
    static constexpr const char* RELEASE_CLIP = "ComboScoreUI@Release";
    /// The animation event at the end of the increase clip.
    static constexpr const char* INCREASE_ENDED_EVENT = "IncreaseEnded";

    /// The colours of one look of the meter.
    struct VisualState {
        Engine::Color frontColor = Engine::Color::White();
        Engine::Color fillbarColor = Engine::Color::White();
        Engine::Color FrontColor() const { return frontColor; }
        Engine::Color FillbarColor() const { return fillbarColor; }
    };

    /// Template data of a meter.
    struct References {
        Engine::Image* radialFill = nullptr;
        Engine::Image* endDetail = nullptr;
        Engine::Image* startDetail = nullptr;
        Engine::Image* normalIcon = nullptr;
        Engine::Image* frontSide = nullptr;
        Engine::Image* glow = nullptr;
        Engine::Image* increasingGlow = nullptr;
        Engine::Image* glowIcon = nullptr;
        Engine::Animation* resizeAnimation = nullptr;
        VisualState boostingState;
        VisualState normalState;
        ShiningArea* shiningArea = nullptr;
        Engine::Prefab particleTemplate;
        Engine::Prefab comboBurstTemplate;
    };

    /// Takes the parts; the end cap's circle is as wide as the start cap stands high.
    void SetReferences(References value);

    Engine::Transform* Transform() const override { return GetTransform(); }
    const Engine::Prefab& ParticleTemplate() const override { return particleTemplate; }
    const Engine::Prefab& BurstTemplate() const override { return comboBurstTemplate; }
    Engine::Event<>& OnIncreaseEnded() override { return increaseEnded; }
    void SetBoostState() override;
    void SetNormalState() override;
    void StaticSetRadialFill(float fill) override;
    void PlayIncreaseAnimation(float duration) override;
    void PlayReleaseAnimation() override;
    void SetActive(bool active) override;

    /// The end of the increase clip.
    void IncreaseEnded();

protected:
    void OnDestroy() override;

private:
    void SetRadialFill(float fill);
    void ApplyState(const VisualState& state, bool boosting);
    void PlayClip(const char* clip);
    void HandleAnimationEvent(const std::string& function);

    Engine::Weak<Engine::Image> radialFill, endDetail, startDetail, normalIcon, frontSide, glow,
        increasingGlow, glowIcon;
    Engine::Weak<Engine::Animation> resizeAnimation;
    Engine::Weak<ShiningArea> shiningArea;
    VisualState boostingState;
    VisualState normalState;
    Engine::Prefab particleTemplate;
    Engine::Prefab comboBurstTemplate;
    float offset = 0;
    Engine::Event<> increaseEnded;
};
