#pragma once

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "monetization/shop/screen/ShopBottomBarView.h"

class IShopModel;
class ShopBottomBarView;

/// The bottom bar's shop button: a click opens the shop.
class ShopBottomBarController final : public IDisposable {
public:
    /// The model must outlive the controller; the view may go with its scene.
    ShopBottomBarController(IShopModel& model, ShopBottomBarView& view);
    ~ShopBottomBarController() override { Dispose(); }
    ShopBottomBarController(const ShopBottomBarController&) = delete;
    ShopBottomBarController& operator=(const ShopBottomBarController&) = delete;
    void Dispose() override;

private:
    void HandleClick();

    IShopModel& model;
    Engine::Weak<ShopBottomBarView> view;
    bool disposed = false;
};
