#pragma once

/// Switch of the quiz feature; served by no remote key.
class IFeatureEnabledSettings {
public:
    virtual ~IFeatureEnabledSettings() = default;
    /// Quiz feature enabled.
    virtual bool QuizFeatureEnabled() const = 0;
};
