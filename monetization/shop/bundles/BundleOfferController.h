#pragma once

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "monetization/shop/bundles/BundleOfferView.h"

#include <string>

class BundleOfferView;
class IBundleModel;
namespace Engine {
class Transform;
}

/// Draws the current bundle offer on a card and buys it from the card's button.
class BundleOfferController final : public IDisposable {
public:
    static constexpr const char* TIME_SPRITE_FORMAT = "<sprite name=\"TimeSmall\">{0}";

    /// The model must outlive the controller; the card may go with its scene.
    BundleOfferController(IBundleModel& model, BundleOfferView& view);
    ~BundleOfferController() override;
    BundleOfferController(const BundleOfferController&) = delete;
    BundleOfferController& operator=(const BundleOfferController&) = delete;

    /// Makes a card from the template under the parent; an InvalidOperationException when the template
    /// makes no card.
    static BundleOfferView& MakeCard(const std::string& cardTemplate, Engine::Transform* parent);
    /// Draws the offer; nothing without a store product (the card keeps what it showed).
    void Draw();
    BundleOfferView* View() const { return view.Get(); }
    void Dispose() override;

private:
    void WriteTimeLeft();
    void HandlePurchaseRequest();

    IBundleModel& model;
    Engine::Weak<BundleOfferView> view;
    bool disposed = false;
};
