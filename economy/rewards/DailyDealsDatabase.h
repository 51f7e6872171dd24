#pragma once

#include <vector>

#include "economy/rewards/DailyDealsDatabaseEntry.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"

/// The icons and names of the reward kinds, the asset "Databases/DailyDealsDatabase"; the daily deals, the
/// bundle cards and the energy's item-earned popup draw with it.
class DailyDealsDatabase : public Quorvane::ResourcesDatabase<DailyDealsDatabase> {
public:
    std::vector<DailyDealsDatabaseEntry> entries;

    /// The first entry of the type; an InvalidOperationException when there is none.
    const DailyDealsDatabaseEntry& GetByRewardType(RewardType type) const;
    /// The first entry of the type, or null.
    const DailyDealsDatabaseEntry* FindByRewardType(RewardType type) const;

    VELMORA_JSON_RECORD(DailyDealsDatabase, entries)
};
