/*
 * Runs the fog's pieces as one: idle starts them all, while a reveal plays the confetti first and
 * then the pieces together.
 */
#include "world/saga_map/SagaMapCloud.h"

#include "engine/scene/GameObject.h"
#include "world/saga_map/CloudAnimation.h"

void SagaMapCloud::SetClouds(std::vector<CloudAnimation*> value) {
    clouds.clear();
    for (CloudAnimation* piece : value)
        clouds.emplace_back(piece);
}

void SagaMapCloud::PlayIdleAnimation() {
    for (auto& piece : clouds)
        if (CloudAnimation* cloud = piece.Get())
            cloud->PlayIdleAnimation();
}

Engine::Routine SagaMapCloud::PlayAndWaitRevealAnimation() {
    RestaurantUnlockConfettiFeedback* feedback = confetti.Get();
    if (feedback != nullptr) {
        feedback->GetGameObject()->SetActive(true);
        co_yield feedback->PlayUnlockFeedback();
    }
    // Only the last piece is waited for, so its animation decides when the reveal ends.
    for (std::size_t i = 0; i + 1 < clouds.size(); ++i)
        if (CloudAnimation* cloud = clouds[i].Get())
            cloud->PlayRevealAnimation();
    if (!clouds.empty())
        if (CloudAnimation* last = clouds.back().Get())
            co_yield last->PlayAndWaitRevealAnimation();
    // Fetched again, since the confetti may have been destroyed during the waits above.
    if (RestaurantUnlockConfettiFeedback* still = confetti.Get())
        still->GetGameObject()->SetActive(false);
}
