#pragma once

#include <string>

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"

class IRestaurantManagerModel;
class IRestaurantModel;
class IUnlockableRestaurantUIView;

/// Opens the unlock popup for a selected locked restaurant with the pool against its price, and unlocks
/// the next restaurant on the popup's button. The unlock is offered only for the next restaurant: one
/// further ahead shows its price but cannot be paid for yet.
class UnlockableRestaurantUIController final : public IDisposable {
public:
    UnlockableRestaurantUIController(IRestaurantManagerModel& restaurantManager,
                                     IUnlockableRestaurantUIView& uiView);
    ~UnlockableRestaurantUIController() override;
    UnlockableRestaurantUIController(const UnlockableRestaurantUIController&) = delete;
    UnlockableRestaurantUIController& operator=(const UnlockableRestaurantUIController&) = delete;

    void Initialize();
    void Dispose() override;
    /// The cost line: the inline star, then pool/price.
    static std::string CostText(int pool, int price);

private:
    void HandleLockedRestaurantSelected(IRestaurantModel* restaurant);
    void HandleUnlockClick();
    void HandleClose();

    IRestaurantManagerModel& restaurantManager;
    IUnlockableRestaurantUIView& uiView;
    Engine::Weak<Engine::Object> uiViewLife;
    bool uiViewIsObject = false;
    bool subscribed = false;
};
