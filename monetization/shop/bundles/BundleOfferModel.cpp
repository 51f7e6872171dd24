/*
 * Runs the life of a limited-time offer between WaitTrigger and Enabled. Finished stages pick an
 * offer and register its popup; OpenPopup enables it and starts the timer for a timed one. Expiry,
 * a completed purchase (through SetState) or the closing of a one-time popup brings it back to
 * WaitTrigger. State, active UID and finish time live in the saved data, so Initialize can resume
 * a running offer.
 */
#include "monetization/shop/bundles/BundleOfferModel.h"

#include <algorithm>

#include "common/stage/IStageManagerModel.h"
#include "engine/core/Debug.h"
#include "foundation/providers/DateTimeProvider.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/routines/Yielder.h"
#include "monetization/IShopModel.h"
#include "persistence/remote_config/interfaces/store/ILimitedTimeBundleSettings.h"
#include "ui/shell/IPopupManagerModel.h"

BundleOfferModel::BundleOfferModel(LimitedTimeBundleData& data, ILimitedTimeBundleSettings& bundleSettings,
                                   IStageManagerModel& stageManager, ICoroutineRunner* runner,
                                   Quorvane::IDateTimeProvider& dateTimeProvider,
                                   IPopupManagerModel& popupManager, IShopModel& shopModel)
    : data(data),
      bundleSettings(bundleSettings),
      stageManager(stageManager),
      dateTimeProvider(dateTimeProvider),
      popupManager(popupManager),
      shopModel(shopModel),
      offerTimer(std::make_unique<UniqueCoroutine>(runner)) {}

BundleOfferModel::~BundleOfferModel() {
    Dispose();
    // The coroutine works on this object's members, so it must end before they are destroyed.
    offerTimer->Dispose();
}

std::optional<std::string> BundleOfferModel::CurrentOfferId() const {
    if (currentOffer == nullptr)
        return std::nullopt;
    return currentOffer->BundleId();
}

std::optional<std::string> BundleOfferModel::CurrentOfferName() const {
    if (currentOffer == nullptr)
        return std::nullopt;
    return currentOffer->LocalizationName();
}

IBundleOfferModel::TimeSpan BundleOfferModel::FinishBundleTimer() const {
    // Negative once the finish time has passed, since nothing clamps it here.
    return data.FinishTime - dateTimeProvider.Now();
}

void BundleOfferModel::SetState(BundleState value) {
    if (data.State == value)
        return;
    data.State = value;
    stateUpdated.Invoke();
}

int BundleOfferModel::Priority() const {
    const auto general = bundleSettings.General();
    return general != nullptr ? general->Priority() : 0;
}

CharacterType BundleOfferModel::Character() const {
    return currentOffer != nullptr ? currentOffer->Character() : CharacterType::Llama;
}

void BundleOfferModel::SetCurrentOffer(const LimitedTimeOfferSettings* offer) {
    currentOffer = offer;
    if (offer != nullptr)
        data.ActiveBundleUID = offer->UID();
    offerUpdated.Invoke();
}

void BundleOfferModel::Initialize() {
    settingsOffers = bundleSettings.LimitedTimeOffers();
    offers.clear();
    if (settingsOffers != nullptr) {
        for (const LimitedTimeOfferSettings& offer : *settingsOffers)
            offers.push_back(&offer);
    }
    // Highest UID first, so HandleStageFinished prefers it when several offers fit: 3, 7, 5
    // becomes 7, 5, 3.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto* a, const auto* b) { return a->UID() > b->UID(); });
    if (!listening) {
        listening = true;
        stageManager.OnStageFinished().Add(this, &BundleOfferModel::HandleStageFinished);
    }
    if (data.State != BundleState::Enabled)
        return;
    auto saved = std::find_if(offers.begin(), offers.end(),
                              [&](const auto* offer) { return offer->UID() == data.ActiveBundleUID; });
    if (saved == offers.end()) {
        // The settings dropped the live offer: it ends rather than stopping the saga map.
        Engine::Debug::LogWarning("[BundleOffer] Current Bundle UID does not exist in settings. UID: " +
                                  std::to_string(data.ActiveBundleUID) + "; the offer ends.");
        SetState(BundleState::WaitTrigger);
        return;
    }
    SetCurrentOffer(*saved);
    // A one-time offer lasts only as long as its popup, so one still enabled in the saved data
    // ends here.
    if (currentOffer->OneTime()) {
        SetState(BundleState::WaitTrigger);
        return;
    }
    // The saved finish time is kept, so an offer that ran out in the meantime ends on the timer's
    // first pass.
    offerTimer->Start(OfferTimer());
}

void BundleOfferModel::HandleStageFinished() {
    if (data.State != BundleState::WaitTrigger)
        return;
    const int highest = stageManager.HighestStage();
    bool anyEligible = false;
    for (const LimitedTimeOfferSettings* offer : offers) {
        if (highest < offer->MinimumCompletedStages() || data.CompletedBundleIds.contains(offer->UID()) ||
            offer->TriggerCondition().Type() != TriggerType::StageCompletion)
            continue;
        anyEligible = true;
        // The stage just finished is not counted yet, hence the minus one. With an amount of 3 and
        // a count of 0, the first two calls raise the count to 2 and the third picks the offer.
        if (offer->TriggerCondition().Amount() - 1 <= finishedStages) {
            SetCurrentOffer(offer);
            // With the shop unavailable no popup is registered. The state stays WaitTrigger and
            // the count is not reset, so the next finished stage tries again.
            if (shopModel.IsAvailable())
                popupManager.RegisterPopup(this);
            return;
        }
    }
    if (anyEligible)
        ++finishedStages;
}

void BundleOfferModel::OpenPopup() {
    if (currentOffer == nullptr)
        return;
    if (currentOffer->TriggerCondition().Type() == TriggerType::StageCompletion)
        finishedStages = 0;
    // Keeps HandleStageFinished from picking this offer again.
    data.CompletedBundleIds.insert(currentOffer->UID());
    SetState(BundleState::Enabled);
    if (currentOffer->OneTime())
        return;
    data.FinishTime = dateTimeProvider.Now() + std::chrono::seconds(currentOffer->TimeLimit());
    offerTimer->Start(OfferTimer());
}

Engine::Routine BundleOfferModel::OfferTimer() {
    while (data.State == BundleState::Enabled) {
        timeUpdated.Invoke();
        // Checked after the time update, so listeners are told once more at expiry before the
        // state changes.
        if (dateTimeProvider.Now() >= data.FinishTime)
            SetState(BundleState::WaitTrigger);
        co_yield Yielder::WaitOneSecond;
    }
}

void BundleOfferModel::ForceExpiration() {
    // Only the time moves; the state changes on the timer's next pass.
    data.FinishTime = dateTimeProvider.Now();
}

void BundleOfferModel::PopupClosed() {
    // The state changes before popupClosed is raised, so its listeners see a one-time offer
    // already ended. A timed offer stays enabled.
    if (OneTime())
        SetState(BundleState::WaitTrigger);
    popupClosed.Invoke();
}

void BundleOfferModel::Dispose() {
    if (!listening)
        return;
    listening = false;
    stageManager.OnStageFinished().Remove(this, &BundleOfferModel::HandleStageFinished);
}
