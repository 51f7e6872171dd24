/*
 * Finds reward entries by type with a first-match scan: one lookup returns null on a miss, the
 * other builds on it and throws. Both results point into the entries vector, so changing that
 * vector can leave them dangling.
 */
#include "economy/rewards/DailyDealsDatabase.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "foundation/data/LocalizedText.h"
#include "foundation/json/Json.h"

std::string DailyDealsDatabaseEntry::Name() const {
    // Resolved at each call; the entry itself stores only the term.
    return Quorvane::LocalizedText(nameLocalizationTerm).Value();
}

const DailyDealsDatabaseEntry* DailyDealsDatabase::FindByRewardType(RewardType type) const {
    for (const auto& entry : entries) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

const DailyDealsDatabaseEntry& DailyDealsDatabase::GetByRewardType(RewardType type) const {
    if (const DailyDealsDatabaseEntry* entry = FindByRewardType(type))
        return *entry;
    throw Engine::InvalidOperationException(
        "Sequence contains no matching element: no reward entry of type " +
        std::to_string(static_cast<int>(type)));
}
