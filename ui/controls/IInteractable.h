#pragma once

/// Something that accepts taps only while it is interactable.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    /// Whether taps are accepted.
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
};
