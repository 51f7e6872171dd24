/*
 * Picks the energy popup's icon from the reward database, or falls back to a fixed name and logs a
 * warning.
 */
#include "economy/rewards/EarnedItemEnergy.h"

#include "economy/rewards/DailyDealsDatabase.h"
#include "engine/core/Debug.h"

EarnedItemEnergy::EarnedItemEnergy(int amount) : EarnedItemEnergy(amount, DailyDealsDatabase::Instance()) {}

std::string EarnedItemEnergy::Sprite() const {
    // A null database takes the same fallback as a missing entry.
    if (database != nullptr) {
        if (const DailyDealsDatabaseEntry* entry = database->FindByRewardType(RewardType::Energy))
            return entry->icon;
    }
    Engine::Debug::LogWarning("The reward kinds' database has no energy icon; the plain one is shown.");
    return ENERGY_SPRITE;
}
