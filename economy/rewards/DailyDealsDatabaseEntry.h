#pragma once

#include <string>

#include "economy/rewards/RewardType.h"
#include "foundation/json/JsonRecord.h"

/// The icon and the name of one kind of reward.
struct DailyDealsDatabaseEntry {
    RewardType type = RewardType::Invalid;
    /// The name of the icon's sprite.
    std::string icon;
    std::string nameLocalizationTerm;

    /// The localized text of the name's term.
    std::string Name() const;

    VELMORA_JSON_RECORD(DailyDealsDatabaseEntry, type, icon, nameLocalizationTerm)
};
