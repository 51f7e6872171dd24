#pragma once

#include "ui/bottom_bar/IBottomBarUIView.h"

class EnergyUIView;
class HardCurrencyUIView;
class IRestaurantManagerUIView;
class InsufficientHardCurencyPopup;
class SagaBottomBarUIView;
class SoftCurrencyUIView;
class UpgradeIndicatorUIView;
class BadgeBundleOfferView;
class SagaBottomBarUIView;
class ShopBottomBarView;
class ShopView;
namespace Engine {
class Camera;
class Canvas;
class Transform;
}  // namespace Engine

/// The saga map's screen: its containers, the bottom bar the active map drives and the shop's bar.
class ISagaMapUIView {
public:
    virtual ~ISagaMapUIView() = default;
    /// Where world-anchored labels go.
    virtual Engine::Transform* WorldContentContainer() const = 0;
    /// Where full screens go (the active map's upgrade menu).
    virtual Engine::Transform* ScreenContentContainer() const = 0;
    virtual Engine::Transform* FullscreenContentContainer() const = 0;
    virtual Engine::Canvas* Canvas() const = 0;
    /// The energy counter; null when the screen has none.
    virtual ::EnergyUIView* EnergyView() const = 0;
    /// The coin and gem counters; null when the screen has none.
    virtual SoftCurrencyUIView* SoftCurrencyWallet() const = 0;
    virtual HardCurrencyUIView* HardCurrencyWallet() const = 0;
    /// The popup about missing gems; null when the screen has none.
    virtual InsufficientHardCurencyPopup* InsufficientHCPopup() const = 0;
    /// The bottom bar view the active map's bottom bar drives.
    virtual IBottomBarUIView& BottomBar() const = 0;
    /// The shop's bar, shown while the shop is unlocked.
    virtual SagaBottomBarUIView* SagaBottomBar() const = 0;
    /// The next restaurant's progress widget (the map model's progression is its RestaurantManager);
    /// null on a screen without one.
    virtual IRestaurantManagerUIView* ProgressWidget() const { return nullptr; }
    /// The arrows towards upgradable restaurants off screen; null on a screen without them.
    virtual UpgradeIndicatorUIView* UpgradeIndicator() const { return nullptr; }
    /// The shop screen; null in a scene without one.
    virtual ShopView* ShopScreen() const = 0;
    /// The shop button on the shop's bar; null in a scene without one.
    virtual ShopBottomBarView* ShopBottomBar() const = 0;
    /// The live bundle offer's badge; null in a scene without one.
    virtual BadgeBundleOfferView* BadgeBundleOffer() const = 0;
    /// Switches the canvas off.
    virtual void DisableCanvas() = 0;
    /// Switches the canvas on.
    virtual void EnableCanvas() = 0;
    /// Draws the screen through the camera, just beyond its near plane.
    virtual void SetCamera(Engine::Camera* camera) = 0;
    /// Lets the whole screen take taps or not.
    virtual void SetInteraction(bool interactable) = 0;
};
