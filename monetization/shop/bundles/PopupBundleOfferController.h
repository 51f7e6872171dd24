#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "foundation/lazy/ILazy.h"

class BundleOfferController;
class IBundleModel;
class IIAPWaitingFeedbackUIView;
class IShopModel;
class PopupBundleOfferView;

/// The popup of a bundle offer: it opens whenever the offer goes live while the shop can sell, closes when
/// the offer ends or the shop cannot sell, and asks before a one-time offer is given up.
class PopupBundleOfferController final : public IDisposable {
public:
    /// The models and the overlay must outlive the controller; the popup may go with its scene.
    PopupBundleOfferController(IShopModel& shopModel, IBundleModel& model, PopupBundleOfferView& popupView,
                               Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* waitingFeedback);
    ~PopupBundleOfferController() override;
    PopupBundleOfferController(const PopupBundleOfferController&) = delete;
    PopupBundleOfferController& operator=(const PopupBundleOfferController&) = delete;

    /// Shows the popup with the drawn card while the offer is live and the shop can sell, hides it
    /// otherwise.
    void Enable();
    BundleOfferController* Offer() const { return offer.get(); }
    void Dispose() override;

private:
    void Disable();
    void Dismiss();
    void AddViewListeners();
    void RemoveViewListeners();
    void HandlePurchaseStarted();
    void HandleCloseClicked();
    void HandleConfirmClicked() { Dismiss(); }
    void HandleAvailabilityChanged();

    IShopModel& shopModel;
    IBundleModel& model;
    Engine::Weak<PopupBundleOfferView> popupView;
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* waitingFeedback;
    std::unique_ptr<BundleOfferController> offer;
    bool viewListening = false;
    bool disposed = false;
};
