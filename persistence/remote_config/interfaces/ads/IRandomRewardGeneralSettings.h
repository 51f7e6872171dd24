#pragma once

#include <vector>

class RandomRewardChance;

/// When the random gift is offered and which kinds it draws.
class IRandomRewardGeneralSettings {
public:
    virtual ~IRandomRewardGeneralSettings() = default;
    /// Enabled.
    virtual bool Enabled() const = 0;
    /// Reset after closing game.
    virtual bool ResetAfterClosingGame() const = 0;
    /// The highest unlocked stage index must be at least this.
    virtual int MinimumStages() const = 0;
    /// Priority among the saga map popups.
    virtual int Priority() const = 0;
    /// Finished stages before the gift can come again.
    virtual int Cooldown() const = 0;
    /// Chances.
    virtual const std::vector<RandomRewardChance>& Chances() const = 0;
};
