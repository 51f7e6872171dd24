#pragma once

/// Settings shared by all stages.
class IGeneralSettings {
public:
    virtual ~IGeneralSettings() = default;
    /// Seconds the objective banner stays before gameplay starts.
    virtual float StageObjectiveDisplayTime() const = 0;
};
