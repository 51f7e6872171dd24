#pragma once

#include <vector>

class WaveEntrySettings;

/// The waves that serve one stage difficulty; one of them is drawn at random.
class IWavePoolEntrySettings {
public:
    virtual ~IWavePoolEntrySettings() = default;
    /// Difficulty index.
    virtual int DifficultyIndex() const = 0;
    /// Waves.
    virtual const std::vector<WaveEntrySettings>& Waves() const = 0;
};
