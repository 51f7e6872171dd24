#pragma once

/// An optional prompt that would like to appear at the next calm moment of play.
class IPopupModel {
public:
    virtual ~IPopupModel() = default;
    /// Higher values win when several prompts are waiting.
    virtual int Priority() const = 0;
    /// Shows the prompt.
    virtual void OpenPopup() = 0;
};
