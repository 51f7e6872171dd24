#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include "world/restaurants/RestaurantUnlockConfettiFeedback.h"

/// A cloud over the saga map's path: the fog beyond the next restaurant or the cloud after the last stage.
/// Its pieces idle until a reveal plays their second clip.
class SagaMapCloud : public Engine::Behaviour {
public:
    static constexpr const char* IDLE_CLIP = "CloudIdle";
    static constexpr const char* REVEAL_CLIP = "CloudReveal";

    /// The confetti played when the cloud reveals a restaurant; null on a cloud without one.
    RestaurantUnlockConfettiFeedback* Confetti() const { return confetti.Get(); }
    /// Template data.
    void SetConfetti(RestaurantUnlockConfettiFeedback* value) { confetti = value; }

private:
    Engine::Weak<RestaurantUnlockConfettiFeedback> confetti;
};
