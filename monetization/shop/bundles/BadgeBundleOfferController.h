#pragma once

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "monetization/shop/bundles/BadgeBundleOfferView.h"

class BadgeBundleOfferView;
class IBundleOfferModel;
class IShopModel;

/// The saga map's badge: shown while a timed offer is live and the shop can sell, with its time left; a
/// tap opens the shop on the offer.
class BadgeBundleOfferController final : public IDisposable {
public:
    /// The models must outlive the controller; the view may go with its scene.
    BadgeBundleOfferController(IShopModel& shopModel, IBundleOfferModel& model, BadgeBundleOfferView& view)
        : shopModel(shopModel), model(model), view(&view) {}
    ~BadgeBundleOfferController() override { Dispose(); }
    BadgeBundleOfferController(const BadgeBundleOfferController&) = delete;
    BadgeBundleOfferController& operator=(const BadgeBundleOfferController&) = delete;

    /// Starts listening (once) and shows or hides the badge.
    void Initialize();
    void Dispose() override;

private:
    void Evaluate();
    void WriteTimeLeft();
    void HandleClick();

    IShopModel& shopModel;
    IBundleOfferModel& model;
    Engine::Weak<BadgeBundleOfferView> view;
    bool listening = false;
};
