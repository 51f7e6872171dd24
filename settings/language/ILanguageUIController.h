#pragma once

/// Drives the language selection popup.
class ILanguageUIController {
public:
    virtual ~ILanguageUIController() = default;
    /// Opens the popup.
    virtual void Enable() = 0;
    /// Stops listening to the popup and closes it.
    virtual void Disable() = 0;
};
