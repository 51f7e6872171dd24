#pragma once

/// The tutorials.
class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;
    /// Fills an empty saved tutorial record and starts the first tutorial when it is not complete.
    virtual void Initialize() = 0;
    /// Whether the first tutorial step is complete.
    virtual bool IsFirstStageTutorialCompleted() const = 0;
    virtual void Dispose() = 0;
};
