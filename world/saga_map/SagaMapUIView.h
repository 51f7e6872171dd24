/*
 * Gives the saga map's controllers access to the interface parts wired in the scene. SetReferences
 * stores plain pointers that this component does not own, and the accessors return them as they
 * are, so callers must handle null for optional parts. The canvas is the exception: it is found on
 * the component's own object in Awake. SagaMapUIController reads several parts in its constructor,
 * so wiring has to be done before that.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "world/saga_map/ISagaMapUIView.h"

// Forward declared here; the accessors that convert these types to their interfaces are defined in
// the source file, where the types are complete.
class BottomBarUIView;
class RestaurantManagerUIView;
namespace Engine {
class CanvasGroup;
}

/// The scene component at the root of the saga map's screen.
class SagaMapUIView : public Engine::Behaviour, public ISagaMapUIView {
public:
    /// The parts the scene wires up.
    struct References {
        Engine::Transform* worldContentContainer = nullptr;
        Engine::Transform* screenContentContainer = nullptr;
        Engine::Transform* fullscreenContentContainer = nullptr;
        // Required by BottomBar(), which returns a reference.
        BottomBarUIView* bottomBar = nullptr;
        // Optional: without it SetInteraction has no effect.
        Engine::CanvasGroup* canvasGroup = nullptr;
        SagaBottomBarUIView* sagaBottomBar = nullptr;
        RestaurantManagerUIView* restaurantManager = nullptr;
        UpgradeIndicatorUIView* upgradeIndicator = nullptr;
        ::EnergyUIView* energyView = nullptr;
        SoftCurrencyUIView* softCurrencyWallet = nullptr;
        HardCurrencyUIView* hardCurrencyWallet = nullptr;
        InsufficientHardCurencyPopup* insufficientHCPopup = nullptr;
        ShopView* shop = nullptr;
        ShopBottomBarView* shopBottomBar = nullptr;
        BadgeBundleOfferView* badgeBundleOffer = nullptr;
    };
    /// Scene data.
    void SetReferences(References value) { refs = value; }

    Engine::Transform* WorldContentContainer() const override { return refs.worldContentContainer; }
    Engine::Transform* ScreenContentContainer() const override { return refs.screenContentContainer; }
    Engine::Transform* FullscreenContentContainer() const override { return refs.fullscreenContentContainer; }
    // Null before Awake, when the object has no canvas, or once the canvas is gone.
    Engine::Canvas* Canvas() const override { return canvas.Get(); }
    ::EnergyUIView* EnergyView() const override { return refs.energyView; }
    SoftCurrencyUIView* SoftCurrencyWallet() const override { return refs.softCurrencyWallet; }
    HardCurrencyUIView* HardCurrencyWallet() const override { return refs.hardCurrencyWallet; }
    InsufficientHardCurencyPopup* InsufficientHCPopup() const override { return refs.insufficientHCPopup; }
    IBottomBarUIView& BottomBar() const override;
    // May be null; the controller checks it again on each change of the shop's visibility.
    SagaBottomBarUIView* SagaBottomBar() const override { return refs.sagaBottomBar; }
    IRestaurantManagerUIView* ProgressWidget() const override;
    UpgradeIndicatorUIView* UpgradeIndicator() const override { return refs.upgradeIndicator; }
    // Read once when the screen's controller is built, like the two accessors below; a part wired
    // later gets no controller.
    ShopView* ShopScreen() const override { return refs.shop; }
    ShopBottomBarView* ShopBottomBar() const override { return refs.shopBottomBar; }
    BadgeBundleOfferView* BadgeBundleOffer() const override { return refs.badgeBundleOffer; }
    void DisableCanvas() override;
    void EnableCanvas() override;
    // A null camera leaves the canvas with the camera and distance it had.
    void SetCamera(Engine::Camera* camera) override;
    void SetInteraction(bool interactable) override;

protected:
    void Awake() override;

private:
    References refs;
    // Weak, so it doesn't keep the canvas alive; each use tests it first.
    Engine::Weak<Engine::Canvas> canvas;
};
