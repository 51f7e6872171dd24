#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/json/JsonRecord.h"

/// One tutorial step and whether the player has completed it.
struct TutorialStepData {
    /// The step's id as text.
    std::string Step;
    bool Completed = false;

    TutorialStepData() = default;
    TutorialStepData(std::string step, bool completed) : Step(std::move(step)), Completed(completed) {}

    VELMORA_JSON_RECORD(TutorialStepData, Step, Completed)
    bool operator==(const TutorialStepData&) const = default;
};

/// The saved tutorial progress: the steps in their order.
struct TutorialData {
    std::vector<TutorialStepData> Steps;

    TutorialData() = default;
    explicit TutorialData(std::vector<TutorialStepData> steps) : Steps(std::move(steps)) {}

    VELMORA_JSON_RECORD(TutorialData, Steps)
};
