/*
 * Opens the shop on a click of the bottom bar. The constructor subscribes and Dispose unsubscribes
 * once, skipping a view that is already gone.
 */
#include "monetization/shop/screen/ShopBottomBarController.h"

#include "monetization/IShopModel.h"
#include "monetization/shop/screen/ShopBottomBarView.h"

ShopBottomBarController::ShopBottomBarController(IShopModel& model, ShopBottomBarView& view)
    : model(model), view(&view) {
    view.OnClick().Add(this, &ShopBottomBarController::HandleClick);
}

void ShopBottomBarController::HandleClick() {
    model.Open();
}

void ShopBottomBarController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (ShopBottomBarView* target = view.Get())
        target->OnClick().Remove(this, &ShopBottomBarController::HandleClick);
}
