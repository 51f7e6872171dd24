/*
 * Pays a watched ad by raising the handler armed through Reset one level, checking its maximum
 * only at payment time.
 */
#include "monetization/ads/placements/UpgradeRewardAdModel.h"

#include "engine/core/Debug.h"

void UpgradeRewardAdModel::GiveReward() {
    if (upgradeHandler == nullptr || upgradeHandler->Level() >= upgradeHandler->MaxLevel()) {
        Engine::Debug::LogWarning(
            "The free-upgrade ad paid for no entity below its maximum level; nothing is granted");
        return;
    }
    upgradeHandler->UpgradeLevel();
}
