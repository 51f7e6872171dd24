#include "common/camera/ShakeIn2D.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

void ShakeIn2D::FireOnce(const CustomShake& shake) {
    speed = shake.Speed;
    maxMagnitude = shake.MaxMagnitude;
    noiseMagnitude = shake.NoiseMagnitude;
    time = shake.Time;
    direction = shake.Direction;
    if (routine)
        StopCoroutine(routine);
    routine = StartCoroutine(ShakeRoutine(time));
}

Engine::Routine ShakeIn2D::ShakeRoutine(float duration) {
    const float start = Engine::Time::time();
    const float end = start + duration;
    Engine::Transform* transform = GetTransform();
    for (float now = Engine::Time::time(); now < end; now = Engine::Time::time()) {
        fadeOut = 1 - Engine::Mathf::InverseLerp(start, end, now);
        // The wobble follows the clock rather than a random source, so a shake replays exactly.
        const float wobble = noiseMagnitude * (now - 0.5f);
        const Engine::Vector2 sum = direction + Engine::Vector2(wobble, wobble);
        const float length = sum.Magnitude();
        const Engine::Vector2 v = length > 1e-5f ? sum / length : Engine::Vector2::Zero();
        const float swing = std::sin(speed * now) * maxMagnitude * fadeOut;
        transform->SetLocalPosition({swing * v.x, swing * v.y, 0});
        co_yield nullptr;
    }
    // Full fade: the last frames before the end leave a small offset behind otherwise.
    fadeOut = 0;
    transform->SetLocalPosition(Engine::Vector3::Zero());
}
