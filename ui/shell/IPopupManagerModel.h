#pragma once

class IPopupModel;

/// The arbiter that lets only one waiting prompt appear at a time.
class IPopupManagerModel {
public:
    virtual ~IPopupManagerModel() = default;
    /// Adds a prompt to the candidates of the next trigger.
    virtual void RegisterPopup(IPopupModel* popup) = 0;
    /// Opens the candidate of highest priority (the earliest registered among equals) and drops
    /// every candidate; while a prompt may not open, keeps them all for the next trigger.
    virtual void TriggerPopups() = 0;
};
