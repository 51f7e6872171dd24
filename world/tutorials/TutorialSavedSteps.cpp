/*
 * Edits the saved tutorial steps in place, so a change lands directly in the session record.
 */
#include "world/tutorials/TutorialSavedSteps.h"

#include <algorithm>

void TutorialSavedSteps::CompleteAll() {
    for (TutorialStepData& step : record.Steps)
        step.Completed = true;
}

// Adds an open entry for each configured step not yet saved and keeps existing flags, so a second
// call with the same settings changes nothing.
void TutorialSavedSteps::Fill(const std::vector<TutorialStepSettings>& stepSettings) {
    for (const TutorialStepSettings& settings : stepSettings) {
        const bool saved =
            std::any_of(record.Steps.begin(), record.Steps.end(),
                        [&](const TutorialStepData& step) { return step.Step == settings.Step(); });
        if (!saved)
            record.Steps.emplace_back(settings.Step(), false);
    }
}

void TutorialSavedSteps::ResetAll() {
    for (TutorialStepData& step : record.Steps)
        step.Completed = false;
}

// Reopens the step before the first open one: with flags done, done, open, the second is cleared.
void TutorialSavedSteps::ResetLast() {
    auto& steps = record.Steps;
    const auto open =
        std::find_if(steps.begin(), steps.end(), [](const TutorialStepData& s) { return !s.Completed; });
    if (open == steps.begin() || open == steps.end())
        return;
    std::prev(open)->Completed = false;
}
