/*
 * Connects the restaurant manager to the unlock popup. Selecting a locked restaurant opens the
 * popup and fills in its cost and button state; the popup's events then come back here to unlock
 * or close. Subscriptions last from Initialize to Dispose, which the destructor also calls.
 */
#include "world/restaurants/UnlockableRestaurantUIController.h"

#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/restaurants/IRestaurantModel.h"
#include "world/restaurants/IUnlockableRestaurantUIView.h"

UnlockableRestaurantUIController::UnlockableRestaurantUIController(IRestaurantManagerModel& restaurantManager,
                                                                   IUnlockableRestaurantUIView& uiView)
    : restaurantManager(restaurantManager), uiView(uiView) {
    // A view that is also an engine object can be destroyed before this controller. The weak
    // reference lets Dispose notice that, and the flag tells a destroyed object from a view that
    // never was one.
    if (auto* object = dynamic_cast<Engine::Object*>(&uiView)) {
        uiViewLife = object;
        uiViewIsObject = true;
    }
}

UnlockableRestaurantUIController::~UnlockableRestaurantUIController() {
    Dispose();
}

// A pool of 3 against a price of 5 ends in "3/5".
std::string UnlockableRestaurantUIController::CostText(int pool, int price) {
    return "<sprite name=Star>" + std::to_string(pool) + "/" + std::to_string(price);
}

void UnlockableRestaurantUIController::Initialize() {
    // A second call must not add the handlers again, or one tap would unlock twice.
    if (subscribed)
        return;
    subscribed = true;
    restaurantManager.OnLockedRestaurantSelected().Add(
        this, &UnlockableRestaurantUIController::HandleLockedRestaurantSelected);
    uiView.OnUnlockClick().Add(this, &UnlockableRestaurantUIController::HandleUnlockClick);
    uiView.OnCloseRequest().Add(this, &UnlockableRestaurantUIController::HandleClose);
}

void UnlockableRestaurantUIController::HandleLockedRestaurantSelected(IRestaurantModel* restaurant) {
    uiView.Open();
    const int pool = restaurantManager.RemainingStars();
    const int price = restaurant->StarsToUnlock();
    uiView.UpdateUnlockCostText(CostText(pool, price));
    // The button always unlocks the next restaurant, so only the next one's price can be paid here.
    const bool next = restaurant->RestaurantId() == restaurantManager.GetNextRestaurantIndex();
    // With 7 stars and a price of 5 the next restaurant can be unlocked, but one further ahead
    // cannot, although the pool would cover its price.
    uiView.SetRestaurantUnlockable(next && pool >= price);
}

void UnlockableRestaurantUIController::HandleUnlockClick() {
    restaurantManager.UnlockNextRestaurant();
    uiView.ClosePopup();
}

void UnlockableRestaurantUIController::HandleClose() {
    uiView.ClosePopup();
}

void UnlockableRestaurantUIController::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    restaurantManager.OnLockedRestaurantSelected().Remove(
        this, &UnlockableRestaurantUIController::HandleLockedRestaurantSelected);
    // The manager's handler is already removed; a destroyed view must not be touched through the
    // plain reference.
    if (uiViewIsObject && uiViewLife.Get() == nullptr)
        return;
    uiView.OnUnlockClick().Remove(this, &UnlockableRestaurantUIController::HandleUnlockClick);
    uiView.OnCloseRequest().Remove(this, &UnlockableRestaurantUIController::HandleClose);
}
