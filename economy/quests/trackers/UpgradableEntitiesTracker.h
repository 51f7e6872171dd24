#pragma once

#include <string>
#include <vector>

#include "economy/quests/trackers/BaseQuestTracker.h"
#include "floor/orders/IUpgradableEntity.h"

/// A tracker over a list of cooks or dishes that re-reads them after each upgrade.
class UpgradableEntitiesTracker : public BaseQuestTracker {
public:
    UpgradableEntitiesTracker(QuestTrackerData& data, const Quorvane::IDateTimeProvider& dateTime,
                              std::string icon, std::vector<IUpgradableEntity*> entities, float goal);

    float Goal() const override { return goal; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

    std::vector<IUpgradableEntity*> entities;

private:
    float goal;
    std::vector<Engine::EventToken> tokens;
};
