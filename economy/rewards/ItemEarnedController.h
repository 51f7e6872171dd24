#pragma once

#include "economy/rewards/IEarnedItemController.h"
#include "economy/rewards/IItemEarnedController.h"
#include "economy/rewards/IItemEarnedModel.h"

class ItemEarnedController final : public IItemEarnedController {
public:
    /// Everything given must outlive the router; it follows them for its whole life.
    ItemEarnedController(IItemEarnedModel& model, IEarnedItemController& currencyController,
                         IEarnedItemController& calendarController,
                         IEarnedItemController& inventoryItemController);
    ~ItemEarnedController() override;
    ItemEarnedController(const ItemEarnedController&) = delete;
    ItemEarnedController& operator=(const ItemEarnedController&) = delete;

    bool IsAnimating() const override;

private:
    void HandleShow();
    void ShowNext();

    IItemEarnedModel& model;
    IEarnedItemController& currencyController;
    IEarnedItemController& calendarController;
    IEarnedItemController& inventoryItemController;
    IEarnedItemController* activeController;
    // A popup is on screen from its item's routing until the player closes it.
    bool popupOpen = false;
};
