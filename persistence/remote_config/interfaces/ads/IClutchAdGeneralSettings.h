#pragma once

/// Settings of the continue offer shared by every interval.
class IClutchAdGeneralSettings {
public:
    virtual ~IClutchAdGeneralSettings() = default;
    /// Both continue cooldowns are cleared each time the game starts.
    virtual bool ResetAfterClosingGame() const = 0;
};
