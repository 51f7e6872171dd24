#pragma once

#include <vector>

#include "ui/bottom_bar/IBottomBarElementModel.h"

/// The bottom bar's panels, of which at most one is open at a time.
class IBottomBarModel {
public:
    virtual ~IBottomBarModel() = default;

    /// The panels, in the order the bar was given them.
    virtual const std::vector<IBottomBarElementModel*>& Elements() const = 0;
    /// Asks every panel, in order, to re-evaluate its badge.
    virtual void EvaluateNotifications() = 0;
    /// The first panel of the type; an InvalidOperationException when the bar holds none.
    virtual IBottomBarElementModel& GetElement(BottomBarElementType type) = 0;
    /// Opens the panel of the type, animated only when no panel is open; the previously open one
    /// closes. An absent type is an InvalidOperationException.
    virtual void Open(BottomBarElementType type, BottomBarRequestSource source) = 0;
    /// Sets Interactable of the panel of the type; an absent type is an InvalidOperationException.
    virtual void SetElementInteractable(BottomBarElementType type, bool interactable) = 0;
    /// Sets Locked of the panel of the type; an absent type is an InvalidOperationException.
    virtual void SetElementLocked(BottomBarElementType type, bool locked) = 0;
    /// Forgets the open panel and stops listening to every panel.
    virtual void Dispose() = 0;
};
