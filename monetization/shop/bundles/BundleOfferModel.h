#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "monetization/shop/bundles/IBundleOfferModel.h"
#include "ui/shell/IPopupModel.h"

class ICoroutineRunner;
class ILimitedTimeBundleSettings;
class IPopupManagerModel;
class IShopModel;
class IStageManagerModel;
class UniqueCoroutine;
namespace Quorvane {
class IDateTimeProvider;
}

/// The bundle offers: after finished stages the first eligible offer is put forward to the popup
/// arbiter; when its popup opens it goes live, a timed offer for its time limit and a one-time offer
/// until its popup is dismissed. Every offer goes live at most once per save.
class BundleOfferModel final : public IBundleOfferModel, public IPopupModel {
public:
    /// Every reference must outlive the model; the runner may be null (no timer runs).
    BundleOfferModel(LimitedTimeBundleData& data, ILimitedTimeBundleSettings& bundleSettings,
                     IStageManagerModel& stageManager, ICoroutineRunner* runner,
                     Quorvane::IDateTimeProvider& dateTimeProvider, IPopupManagerModel& popupManager,
                     IShopModel& shopModel);
    ~BundleOfferModel() override;
    BundleOfferModel(const BundleOfferModel&) = delete;
    BundleOfferModel& operator=(const BundleOfferModel&) = delete;

    Engine::Event<>& OnOfferUpdated() override { return offerUpdated; }
    Engine::Event<>& OnTimeUpdated() override { return timeUpdated; }
    Engine::Event<>& OnStateUpdated() override { return stateUpdated; }
    Engine::Event<>& OnPopupClosed() override { return popupClosed; }
    std::optional<std::string> CurrentOfferId() const override;
    std::optional<std::string> CurrentOfferName() const override;
    TimeSpan FinishBundleTimer() const override;
    BundleState State() const override { return data.State; }
    void SetState(BundleState value) override;
    int Priority() const override;
    bool OneTime() const override { return currentOffer != nullptr && currentOffer->OneTime(); }
    CharacterType Character() const override;
    void Initialize() override;
    void ForceExpiration() override;
    void PopupClosed() override;
    /// The arbiter chose this offer: it goes live.
    void OpenPopup() override;
    /// Stops listening to stage ends; the timer is left to end by itself.
    void Dispose() override;
    /// The stage ends counted while an eligible offer waits.
    int FinishedStages() const { return finishedStages; }
    const LimitedTimeOfferSettings* CurrentOffer() const { return currentOffer; }

private:
    void SetCurrentOffer(const LimitedTimeOfferSettings* offer);
    void HandleStageFinished();
    Engine::Routine OfferTimer();

    LimitedTimeBundleData& data;
    ILimitedTimeBundleSettings& bundleSettings;
    IStageManagerModel& stageManager;
    Quorvane::IDateTimeProvider& dateTimeProvider;
    IPopupManagerModel& popupManager;
    IShopModel& shopModel;
    std::unique_ptr<UniqueCoroutine> offerTimer;
    /// The settings' offers as they were at Initialize, kept alive here.
    std::shared_ptr<const std::vector<LimitedTimeOfferSettings>> settingsOffers;
    std::vector<const LimitedTimeOfferSettings*> offers;
    const LimitedTimeOfferSettings* currentOffer = nullptr;
    int finishedStages = 0;
    bool listening = false;
    Engine::Event<> offerUpdated;
    Engine::Event<> timeUpdated;
    Engine::Event<> stateUpdated;
    Engine::Event<> popupClosed;
};
