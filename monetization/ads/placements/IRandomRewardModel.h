#pragma once

#include <string>

#include "common/ads/IAdModel.h"
#include "persistence/remote_config/records/RandomRewardSettings.h"

class IUpgradeManagerModel;

/// The random gift of the saga map: coins, gems or energy for a watched ad.
class IRandomRewardModel : public virtual IAdModel {
public:
    /// Raised when the gift is paid or cancelled: its popup closes.
    virtual Engine::Event<>& OnClose() = 0;
    /// Raised with the kind when the gift's popup opens.
    virtual Engine::Event<RandomRewardType>& OnShowOffer() = 0;
    /// Raised with the amount as text when an offer is drawn.
    virtual Engine::Event<const std::string&>& OnRewardTextChanged() = 0;
    virtual bool Enabled() const = 0;
    /// Finished stages before the gift can come again.
    virtual int Cooldown() const = 0;
    /// The priority among the saga map's popups.
    virtual int Priority() const = 0;
    virtual RandomRewardType CurrentRewardType() const = 0;
    virtual int CurrentRewardAmount() const = 0;
    /// Follows the closing of this upgrade menu instead of the previous one.
    virtual void UpdateUpgradeManager(IUpgradeManagerModel& upgradeManager) = 0;
    /// The player refused the gift.
    virtual void Cancel() = 0;
};

/// "SoftCurrency", "HardCurrency", "Energy" or "None".
inline std::string RandomRewardTypeName(RandomRewardType type) {
    switch (type) {
        case RandomRewardType::SoftCurrency:
            return "SoftCurrency";
        case RandomRewardType::HardCurrency:
            return "HardCurrency";
        case RandomRewardType::Energy:
            return "Energy";
        case RandomRewardType::None:
            break;
    }
    return "None";
}
