#pragma once

#include <optional>
#include <vector>

/// The interval of a stage index among settings listed by starting stage: walking from the last entry
/// to the first, the first whose starting stage is at most the index; none without intervals.
template <class Interval>
std::optional<Interval> FindStageInterval(const std::vector<Interval>* intervals, int stageIndex) {
    if (intervals == nullptr)
        return std::nullopt;
    for (auto it = intervals->rbegin(); it != intervals->rend(); ++it) {
        if (it->StartingStage() <= stageIndex)
            return *it;
    }
    return std::nullopt;
}
