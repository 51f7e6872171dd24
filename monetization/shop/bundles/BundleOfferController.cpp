/*
 * Puts the current bundle offer on a card and forwards the card's purchase request to the model.
 * The constructor only subscribes, so the first drawing needs a call to Draw or an offer update.
 * Draw fills price, name and companion, then splits the payouts: gems go to their own text, the
 * rest to numbered slots. Time updates rewrite only the remaining time. The card is held weakly,
 * and nothing is drawn once it is gone.
 */
#include "monetization/shop/bundles/BundleOfferController.h"

#include <vector>

#include "economy/rewards/DailyDealsDatabase.h"
#include "economy/rewards/RewardValues.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"
#include "foundation/data/CompositeFormatter.h"
#include "foundation/formatters/TimeFormatter.h"
#include "monetization/shop/bundles/BundleOfferView.h"
#include "monetization/shop/bundles/IBundleModel.h"
#include "monetization/shop/bundles/IBundleOfferModel.h"
#include "monetization/store/products/BundleIAPModel.h"
#include "platform/localization/LocalizationPackage.h"

namespace {

// Currency is checked before energy, so a payout with both counts as currency. A currency other
// than Hard counts as soft, and a payout with neither reward is Invalid, which Draw leaves out.
RewardType PayoutRewardType(const GenericRewardSettings& payout) {
    if (const auto& currency = payout.CurrencyReward())
        return currency->CurrencyType() == CurrencyType::Hard ? RewardType::HardCurrency
                                                              : RewardType::SoftCurrency;
    return payout.EnergyReward() ? RewardType::Energy : RewardType::Invalid;
}

}  // namespace

BundleOfferView& BundleOfferController::MakeCard(const std::string& cardTemplate, Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Resources::Instantiate(cardTemplate, parent);
    // A failed instantiation and a template without the component end in the same exception, so
    // the returned reference always names a real card.
    auto* card = made != nullptr ? made->GetComponent<BundleOfferView>() : nullptr;
    if (card == nullptr)
        throw Quorvane::InvalidOperationException("The template \"" + cardTemplate +
                                                  "\" has no BundleOfferView.");
    return *card;
}

BundleOfferController::BundleOfferController(IBundleModel& model, BundleOfferView& view)
    : model(model), view(&view) {
    model.OnOfferUpdated().Add(this, &BundleOfferController::Draw);
    model.BundleOffer().OnTimeUpdated().Add(this, &BundleOfferController::WriteTimeLeft);
    view.OnPurchaseRequest().Add(this, &BundleOfferController::HandlePurchaseRequest);
}

BundleOfferController::~BundleOfferController() {
    Dispose();
}

void BundleOfferController::Draw() {
    BundleOfferView* card = view.Get();
    const BundleIAPModel* product = model.Product();
    // The product can be null while the store is not ready or has no match for the offer; there is
    // then no price or payout to draw.
    if (card == nullptr || product == nullptr)
        return;
    IBundleOfferModel& offer = model.BundleOffer();
    card->SetPriceText(product->PriceText());
    const std::string term = offer.CurrentOfferName().value_or("");
    card->SetOfferName(Platform::LocalizationPackage::Translate(term).value_or(term));
    card->SetOneTime(offer.OneTime());
    card->CloseCompanions();
    // A card without the offer's companion shows none rather than failing the drawing.
    if (!card->SetCompanion(offer.Character()))
        Engine::Debug::LogWarning("[BundleOffer] The card has no companion of character " +
                                  std::to_string(static_cast<int>(offer.Character())) + ".");
    WriteTimeLeft();

    // A local list, because the gem payout is taken out of it below without changing the product.
    std::vector<GenericRewardSettings> payouts = product->Payouts();
    std::string gemText;
    for (auto it = payouts.begin(); it != payouts.end(); ++it) {
        if (it->CurrencyReward() && it->CurrencyReward()->CurrencyType() == CurrencyType::Hard) {
            gemText = RewardValues::GetFormattedValue(*it->CurrencyReward());
            // Erasing invalidates the iterator, so the loop must stop here. Only the first gem
            // payout is taken; a further one would stay in the list and use a slot.
            payouts.erase(it);
            break;
        }
    }
    // Without the table no payout gets a slot, but the gem text is still written.
    const DailyDealsDatabase* database = DailyDealsDatabase::Instance();
    std::size_t slot = 0;
    for (const GenericRewardSettings& payout : payouts) {
        const RewardType type = PayoutRewardType(payout);
        const DailyDealsDatabaseEntry* entry =
            database != nullptr ? database->FindByRewardType(type) : nullptr;
        if (type == RewardType::Invalid || entry == nullptr) {
            // A payout the table has no icon for is left off the card.
            Engine::Debug::LogWarning("[BundleOffer] A payout of " + product->Id() + " has no reward icon.");
            continue;
        }
        // The type is not Invalid here, so a payout without currency must have an energy reward.
        const std::string amount = payout.CurrencyReward()
                                       ? RewardValues::GetFormattedValue(*payout.CurrencyReward())
                                       : RewardValues::GetFormattedValue(*payout.EnergyReward());
        // The slot moves on only for a drawn payout, so there are no gaps: with gems, soft
        // currency that has no icon, and energy, the energy gets slot 0 and the count is 1.
        card->SetProduct(slot++, entry->icon, amount);
    }
    // Slots beyond the payouts would show the template's or an earlier offer's payout: they stay empty.
    card->SetProductCount(slot);
    // A bundle without gems shows an empty gem text.
    card->SetGemAmount(gemText);
}

void BundleOfferController::WriteTimeLeft() {
    if (BundleOfferView* card = view.Get()) {
        card->SetTimeLeft(Quorvane::CompositeFormatter::Format(
            TIME_SPRITE_FORMAT, Quorvane::Formatters::TimeFormatter::Format(
                                    model.BundleOffer().FinishBundleTimer(), TimeFormatterUnit::All)));
    }
}

void BundleOfferController::HandlePurchaseRequest() {
    model.InitiatePurchase();
}

void BundleOfferController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    model.OnOfferUpdated().Remove(this, &BundleOfferController::Draw);
    model.BundleOffer().OnTimeUpdated().Remove(this, &BundleOfferController::WriteTimeLeft);
    if (BundleOfferView* card = view.Get())
        card->OnPurchaseRequest().Remove(this, &BundleOfferController::HandlePurchaseRequest);
}
