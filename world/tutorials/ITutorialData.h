#pragma once

#include <vector>

#include "persistence/records/TutorialData.h"
#include "persistence/remote_config/records/TutorialSettings.h"

/// The saved tutorial steps, one flag per step name, in the order they were first filled.
class ITutorialData {
public:
    virtual ~ITutorialData() = default;
    /// The saved entries.
    virtual std::vector<TutorialStepData>& Steps() = 0;
    /// Marks every entry completed.
    virtual void CompleteAll() = 0;
    /// Appends a not-completed entry for every configured step that has none, in configuration order.
    virtual void Fill(const std::vector<TutorialStepSettings>& stepSettings) = 0;
    /// No entry is saved.
    virtual bool IsEmpty() const = 0;
    /// Clears every entry's flag.
    virtual void ResetAll() = 0;
    /// Clears the flag of the entry before the first one not completed; nothing when the first entry is
    /// not completed or every entry is.
    virtual void ResetLast() = 0;
};
