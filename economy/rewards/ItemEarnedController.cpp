/*
 * Shows earned items one popup at a time. The model's OnShow starts the first one, and each
 * controller's ShowComplete pulls the next from the queue until it is empty, when the model is
 * told that the animation has ended.
 */
#include "economy/rewards/ItemEarnedController.h"

#include <memory>

#include "economy/rewards/IEarnableItem.h"

ItemEarnedController::ItemEarnedController(IItemEarnedModel& model, IEarnedItemController& currencyController,
                                           IEarnedItemController& calendarController,
                                           IEarnedItemController& inventoryItemController)
    : model(model),
      currencyController(currencyController),
      calendarController(calendarController),
      inventoryItemController(inventoryItemController),
      activeController(&currencyController) {
    // All three share one handler, so whichever popup closes moves the queue on.
    for (IEarnedItemController* controller :
         {&currencyController, &calendarController, &inventoryItemController})
        controller->ShowComplete().Add(this, &ItemEarnedController::ShowNext);
    model.OnShow().Add(this, &ItemEarnedController::HandleShow);
}

ItemEarnedController::~ItemEarnedController() {
    for (IEarnedItemController* controller :
         {&currencyController, &calendarController, &inventoryItemController})
        controller->ShowComplete().Remove(this, &ItemEarnedController::ShowNext);
    model.OnShow().Remove(this, &ItemEarnedController::HandleShow);
}

bool ItemEarnedController::IsAnimating() const {
    return activeController != nullptr && activeController->IsAnimating();
}

void ItemEarnedController::HandleShow() {
    // An item waits while a popup is up, opening or not: it comes when the player closes that one
    // instead of replacing what they have not yet read.
    if (!IsAnimating() && !popupOpen)
        ShowNext();
}

void ItemEarnedController::ShowNext() {
    std::unique_ptr<IEarnableItem> item;
    if (!model.TryGetNextItem(item)) {
        // Cleared before the model raises its end event: a listener that queues a new item there
        // comes back through HandleShow, which would leave it waiting if the flag were still set.
        popupOpen = false;
        model.HandleAnimationEnd();
        return;
    }
    switch (item->Type()) {
        case EarnableItemType::Currency:
            activeController = &currencyController;
            break;
        case EarnableItemType::CalendarReward:
            activeController = &calendarController;
            break;
        case EarnableItemType::InventoryItem:
            activeController = &inventoryItemController;
            break;
        default:
            break;  // energy shows on the popup of the item before it
    }
    // Set before Show, so a controller that completes at once can clear it again through a nested
    // ShowNext. The item is owned by this call and destroyed when it returns.
    popupOpen = true;
    activeController->Show(*item);
}
