#pragma once

#include <functional>
#include <vector>

#include "ui/shell/IPopupManagerModel.h"

/// The popup arbiter of the game session.
class PopupManagerModel : public IPopupManagerModel {
public:
    /// Registering a prompt twice keeps both entries.
    void RegisterPopup(IPopupModel* popup) override;
    void TriggerPopups() override;
    /// Whether a prompt may open now. While it says no, a trigger opens nothing and keeps every
    /// candidate for the next trigger, so a prompt never opens over a tutorial or a screen the player is
    /// busy with and is not lost either. Without it every trigger may open.
    void SetMayOpen(std::function<bool()> check) { mayOpen = std::move(check); }

    /// The candidates, in registration order.
    const std::vector<IPopupModel*>& Popups() const { return popups; }

private:
    std::vector<IPopupModel*> popups;
    std::function<bool()> mayOpen;
};
