#pragma once

/// Notes whether a stage-counted placement paid out during the current stage.
class IStageCooldownAdManagerModel {
public:
    virtual ~IStageCooldownAdManagerModel() = default;
    /// True once any of its placements paid since the current stage started.
    virtual bool WasAnyRewardGranted() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};
