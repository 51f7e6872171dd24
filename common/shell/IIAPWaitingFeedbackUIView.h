#pragma once

/// The overlay shown while a store purchase is waiting for its outcome.
class IIAPWaitingFeedbackUIView {
public:
    virtual ~IIAPWaitingFeedbackUIView() = default;
    /// Shows the overlay over the HUD.
    virtual void Show() = 0;
    /// Hides it.
    virtual void Hide() = 0;
};
