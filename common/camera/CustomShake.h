#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "foundation/json/JsonRecord.h"

/// One named shake effect: a damped sine along a direction, with a time-driven wobble.
struct CustomShake {
    std::string CustomShakeName;
    /// Angular speed of the sine, in radians per second.
    float Speed = 20;
    /// Largest displacement, in world units.
    float MaxMagnitude = 0.3f;
    /// Weight of the wobble added to the direction.
    float NoiseMagnitude = 0.3f;
    /// Length of the shake in seconds of game time.
    float Time = 0.5f;
    Engine::Vector2 Direction{0, 1};

    VELMORA_JSON_RECORD_FIELDS(CustomShake, VELMORA_JSON_FIELD(CustomShakeName),
                               VELMORA_JSON_FIELD_DEFAULT(Speed, 20.0f),
                               VELMORA_JSON_FIELD_DEFAULT(MaxMagnitude, 0.3f),
                               VELMORA_JSON_FIELD_DEFAULT(NoiseMagnitude, 0.3f),
                               VELMORA_JSON_FIELD_DEFAULT(Time, 0.5f),
                               VELMORA_JSON_FIELD_DEFAULT(Direction, Engine::Vector2(0, 1)))
};
