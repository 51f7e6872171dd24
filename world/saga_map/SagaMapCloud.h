#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "world/restaurants/RestaurantUnlockConfettiFeedback.h"

class CloudAnimation;

/// A cloud over the saga map's path: the fog beyond the next restaurant or the cloud after the last stage.
/// Its pieces idle until a reveal plays their second clip.
class SagaMapCloud : public Engine::Behaviour {
public:
    static constexpr const char* IDLE_CLIP = "CloudIdle";
    static constexpr const char* REVEAL_CLIP = "CloudReveal";

    /// The confetti played when the cloud reveals a restaurant; null on a cloud without one.
    RestaurantUnlockConfettiFeedback* Confetti() const { return confetti.Get(); }
    RestaurantUnlockConfettiFeedback* UnlockFeedback() const { return confetti.Get(); }
    /// Template data.
    void SetConfetti(RestaurantUnlockConfettiFeedback* value) { confetti = value; }
    /// Template data: the pieces in order; set before the cloud starts.
    void SetClouds(std::vector<CloudAnimation*> value);

    /// Every piece plays its idle clip.
    void PlayIdleAnimation();
    /// The confetti's feedback to its end, then every piece's reveal, waiting for the last one.
    Engine::Routine PlayAndWaitRevealAnimation();

protected:
    void Start() override { PlayIdleAnimation(); }

private:
    Engine::Weak<RestaurantUnlockConfettiFeedback> confetti;
    std::vector<Engine::Weak<CloudAnimation>> clouds;
};
