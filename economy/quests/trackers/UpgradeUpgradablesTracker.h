#pragma once

#include "economy/quests/trackers/UpgradableEntitiesTracker.h"

/// Adds up the levels of the map's cooks or dishes.
class UpgradeUpgradablesTracker final : public UpgradableEntitiesTracker {
public:
    using UpgradableEntitiesTracker::UpgradableEntitiesTracker;
    float CurrentProgress() const override {
        float levels = 0;
        for (const IUpgradableEntity* entity : entities)
            levels += static_cast<float>(entity->Level());
        return levels;
    }
};
