/*
 * Recounts the entities on each call instead of keeping a saved sum: of three cooks with two
 * unlocked, progress is 2.
 */
#pragma once

#include "economy/quests/trackers/UpgradableEntitiesTracker.h"

/// Counts the unlocked cooks (stoves) of the map.
class BuyUpgradablesTracker final : public UpgradableEntitiesTracker {
public:
    using UpgradableEntitiesTracker::UpgradableEntitiesTracker;
    float CurrentProgress() const override {
        int unlocked = 0;
        for (const IUpgradableEntity* entity : entities)
            unlocked += entity->Unlocked() ? 1 : 0;
        return static_cast<float>(unlocked);
    }
};
