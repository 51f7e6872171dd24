#pragma once

/// A stage's limit: a stage with a `StageTime` is a time stage whose `ClientAmount` caps the groups;
/// otherwise `ClientAmount` groups are played.
class IStageConstraintSettings {
public:
    virtual ~IStageConstraintSettings() = default;
    /// Seconds of a time stage; 0 for a customer stage.
    virtual int StageTime() const = 0;
    /// Customer groups allowed to enter.
    virtual int ClientAmount() const = 0;
};
