#pragma once

/// The idle hints.
class IPlayerHelperManagerModel {
public:
    virtual ~IPlayerHelperManagerModel() = default;
    /// Starts the hints of the stage.
    virtual void StartHelpers(int stageNumber) = 0;
    /// Stops the hints and hides a shown one.
    virtual void StopHelpers() = 0;
};
