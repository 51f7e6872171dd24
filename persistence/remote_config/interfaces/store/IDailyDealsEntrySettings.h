#pragma once

#include <cstdint>

class GenericRewardSettings;
enum class DealType : std::int32_t;

/// One daily deal.
class IDailyDealsEntrySettings {
public:
    virtual ~IDailyDealsEntrySettings() = default;
    /// Its decimal text is the deal's item id.
    virtual int Id() const = 0;
    /// Cost type.
    virtual DealType CostType() const = 0;
    /// Price in coins or gems; not read for ad and free deals.
    virtual int CostAmount() const = 0;
    /// Reward.
    virtual const GenericRewardSettings& Reward() const = 0;
};
