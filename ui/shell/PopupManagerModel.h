#pragma once

#include <vector>

#include "ui/shell/IPopupManagerModel.h"

/// The popup arbiter of the game session.
class PopupManagerModel : public IPopupManagerModel {
public:
    /// Registering a prompt twice keeps both entries.
    void RegisterPopup(IPopupModel* popup) override;
    void TriggerPopups() override;

    /// The candidates, in registration order.
    const std::vector<IPopupModel*>& Popups() const { return popups; }

private:
    std::vector<IPopupModel*> popups;
};
