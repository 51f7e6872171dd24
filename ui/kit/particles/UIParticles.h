#pragma once

#include <optional>
#include <vector>

#include "engine/camera/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/providers/IRandomProvider.h"

/// A burst of small icons flying across the screen to where a reward is counted.
///
/// Every icon is a fresh copy of the template, moved in real time (so it also flies while the game
/// is paused) and destroyed on arrival; each arrival raises OnParticleReachedDestination once and
/// flashes the shared shine. Every routine is hosted by the component, so deactivating its object
/// ends all bursts; disabling the component clears the live icons without arrivals.
class UIParticles : public Engine::Behaviour {
public:
    static constexpr int MaximumParticles = 80;
    static constexpr int FixedAmount = 40;

    /// Tuning values of the template.
    struct Tuning {
        /// Random margins kept from the canvas edges when a random point is drawn (min, max).
        Engine::Vector2 horizontalSafeBorderRange;
        Engine::Vector2 verticalSafeBorderRange;
        /// Random offsets added to every icon's start point (min, max).
        Engine::Vector2 randomOriginPointHorizontal;
        Engine::Vector2 randomOriginPointVertical;
        /// Largest absolute start rotation per axis, in degrees.
        Engine::Vector3 randomOriginRotation;
        /// Seconds over which one burst releases its icons; 0 or less releases them at once.
        float creationTimeSpan = 0;
        /// Relative spread of the random start scale.
        float scaleVariance = 0;
        /// Flight speed in local units per second.
        float speed = 1000;
        /// Speed multiplier over the flight's progress 0..1.
        Engine::AnimationCurve acceleration = Engine::AnimationCurve::Constant(1);
        Engine::Vector3 initialScale{0.25f, 0.25f, 0.25f};
        Engine::Vector3 finalScale{1, 1, 1};
        /// Lengths of the scatter and the hover phases of a delayed flight, in seconds.
        float dispersionDuration = 0;
        float delayDuration = 0;
        float delayDisplacementDistance = 0;
        float delayRotationAngle = 0;
        /// Seconds the shine shows after an arrival.
        float shineTime = 0;
    };

    /// Raised once for every icon whose flight has ended.
    Engine::Event<>& OnParticleReachedDestination() { return particleReachedDestination; }
    /// Raised when StopParticles clears the live icons.
    Engine::Event<>& OnParticleStop() { return particleStop; }

    /// The landing point; the `destination` field here.
    virtual Engine::Transform* Destination() { return destination.Get(); }
    /// The hidden template object the icons are copied from.
    virtual Engine::GameObject* Sprite() { return sprite.Get(); }
    /// Starts one burst of min(amount, 80) icons from the world point (none: random points on the
    /// canvas), plain or delayed, when the component is active and enabled; answers the clamped
    /// amount in every case.
    virtual int CreateAndPlay(int amount, std::optional<Engine::Vector3> origin = std::nullopt,
                              bool delayed = false);
    /// Destroys every live icon, hides the template and the shine, raises OnParticleStop.
    void StopParticles();
    /// The sound of a burst, once per burst one frame after its last icon started; none here.
    virtual void PlaySoundOnParticleDestroy() {}

    /// Template data: how an icon is built (each icon is a new build of it), the landing point, the
    /// shine and the tuning values.
    void SetSpriteTemplate(Engine::Prefab value);
    void SetDestination(Engine::Transform* value) { destination = value; }
    void SetShineOnDie(Engine::GameObject* value);
    Engine::GameObject* ShineOnDie() const { return shineOnDie.Get(); }
    Tuning& GetTuning() { return tuning; }
    /// The source of random draws; the shared provider unless set.
    void SetRandomProvider(Quorvane::IRandomProvider* value) { random = value; }

    /// The live icons.
    std::vector<Engine::GameObject*> Particles() const;

protected:
    /// Finds the canvas and hides the template and the shine.
    void Awake() override;
    void OnDisable() override { StopParticles(); }

private:
    Engine::Routine CreateSystem(int amount, std::optional<Engine::Vector3> origin, bool delayed);
    Engine::Routine CreateAndMoveParticle(Engine::Weak<Engine::Transform> target,
                                          std::optional<Engine::Vector3> origin, bool delayed);
    Engine::Vector3 GetRandomOrigin();
    float GetRandomSafeRangeH();
    float GetRandomSafeRangeV();
    Engine::GameObject* CreateParticle(const Engine::Vector3& start);
    void ApplyRandomScale(Engine::GameObject& particle);
    void ApplyRandomRotation(Engine::GameObject& particle);
    Engine::Routine MoveParticle(Engine::Weak<Engine::GameObject> particle,
                                 Engine::Weak<Engine::Transform> target);
    Engine::Routine DelayedMoveParticle(Engine::Weak<Engine::GameObject> particle,
                                        Engine::Weak<Engine::Transform> target);
    Engine::Routine Disperse(Engine::Weak<Engine::GameObject> particle, Engine::Vector3 scatterPoint);
    Engine::Routine WaitAndSpin(Engine::Weak<Engine::GameObject> particle, Engine::Vector3 direction);
    Engine::Routine MoveToDestination(Engine::Weak<Engine::GameObject> particle,
                                      Engine::Weak<Engine::Transform> target);
    Engine::Routine Shine(Engine::Weak<Engine::Transform> target);
    void HandleParticleReachedDestination(Engine::GameObject* particle);
    /// Still a live icon (not cleared by StopParticles).
    bool IsLive(const Engine::GameObject* particle) const;
    Quorvane::IRandomProvider& Random();

    Engine::Event<> particleReachedDestination;
    Engine::Event<> particleStop;
    Engine::Prefab spriteTemplate;
    Engine::Weak<Engine::GameObject> sprite;
    Engine::Weak<Engine::Transform> destination;
    Engine::Weak<Engine::GameObject> shineOnDie;
    Tuning tuning;
    std::vector<Engine::Weak<Engine::GameObject>> particles;
    Engine::Weak<Engine::Canvas> canvas;
    Quorvane::IRandomProvider* random = nullptr;
};
