#pragma once

/// The random-gift offer of the rewarded ads on the saga map.
class IRandomRewardModel {
public:
    virtual ~IRandomRewardModel() = default;
};
