#pragma once

#include <cstdint>
#include <vector>

enum class StageGoalType : std::int32_t;

/// A stage's goal: its type and the star thresholds, the first being the one needed to win.
class IStageGoalSettings {
public:
    virtual ~IStageGoalSettings() = default;
    /// Type.
    virtual StageGoalType Type() const = 0;
    /// Values.
    virtual const std::vector<int>& Values() const = 0;
};
