/*
 * Serves ads over the mobile ads SDK: a RewardedAdProvider per format holds the loaded ads, while
 * this class decides when to load, show and retry. Loads are refused until Initialize has
 * finished. Events of a shown ad are posted to the main thread, apart from the paid event. The
 * formats share one cooldown, which limits reloads after failures and is reset by a successful
 * load, an expiry or a returning connection. The outcome of loading a probe ad unit also decides
 * whether the player is predicted to be a buyer.
 */
#include "monetization/ads/network/AdMobAdProvider.h"

#include "engine/core/Debug.h"

namespace {

// Returns a remover for the subscription it makes. The remover holds the event by reference, so it
// must run while the event's owner is alive.
template <class... Args, class Handler>
std::function<void()> Listen(Engine::Event<Args...>& event, Handler handler) {
    auto token = event.Add(std::move(handler));
    return [&event, token] { event.Remove(token); };
}

}  // namespace

AdMobAdProvider::AdMobAdProvider(IConnectionVerifier& connectionVerifier,
                                 std::map<AdType, std::unique_ptr<RewardedAdProvider>> providers,
                                 Quorvane::Threading::IMainThread& mainThread,
                                 std::unique_ptr<IMobileAds> mobileAds, IAppTrackingTransparencyModel& att,
                                 const AdMobProviderSettings& settings, std::unique_ptr<IAdCooldown> cooldown)
    : connectionVerifier(connectionVerifier),
      providers(std::move(providers)),
      mainThread(mainThread),
      mobileAds(std::move(mobileAds)),
      att(att),
      settings(settings),
      cooldown(std::move(cooldown)),
      smartSegmentationSettings(settings.smartSegmentationSettings) {
    for (auto& [type, slots] : this->providers) {
        slots->OnAdLoaded().Add(this, &AdMobAdProvider::HandleSlotLoaded);
        slots->OnAdFailedToLoad().Add(this, &AdMobAdProvider::HandleSlotFailed);
    }
}

AdMobAdProvider::~AdMobAdProvider() {
    Dispose();
}

Engine::Task<> AdMobAdProvider::Initialize() {
    // Once initialized, the other overload returns without calling its callback, so a task built
    // on it would never complete. This check answers instead.
    if (initialized)
        return Engine::Task<>::CompletedTask();
    auto source = std::make_shared<Engine::TaskCompletionSource<>>();
    Initialize([source](InitializationStatus) { source->TrySetResult(); });
    return source->GetTask();
}

void AdMobAdProvider::Initialize(std::function<void(InitializationStatus)> callback) {
    if (initialized)
        return;
    mainThread.Initialize(true);
    // The thread is captured separately so that scheduling does not go through this object, which
    // may be gone when the SDK answers. The scheduled step touches members only after live has
    // been checked.
    std::weak_ptr<bool> live = alive;
    mobileAds->Initialize(
        [this, &thread = mainThread, live, callback = std::move(callback)](InitializationStatus status) {
            thread.Schedule([this, live, callback, status] {
                if (!live.lock())
                    return;
                mobileAds->SetiOSAppPauseOnBackground(true);
                // Set before the callback, which may resume a caller that loads ads at once;
                // LoadAllAds refuses while this is false.
                initialized = true;
                if (callback)
                    callback(status);
                connectionToken = connectionVerifier.OnConnectionStatusChanged().Add(
                    [this](bool hasConnection) { HandleConnection(hasConnection); });
            });
        });
}

RewardedAdProvider& AdMobAdProvider::SlotSet(AdType type) {
    auto it = providers.find(type);
    if (it == providers.end())
        throw Engine::KeyNotFoundException("The ad type " + AdTypeName(type) + " has no ad unit.");
    return *it->second;
}

void AdMobAdProvider::LoadAd(AdType type) {
    if (!initialized) {
        Engine::Debug::LogError("[AdMobProvider] Attempting to load " + AdTypeName(type) +
                                " Ad before initialization");
        return;
    }
    // A waiting custom ad holds back regular loads, whatever its format.
    if (connectionVerifier.HasConnection() && !customAd && providers.contains(type))
        SlotSet(type).LoadAds();
}

void AdMobAdProvider::LoadAllAds() {
    if (!initialized) {
        Engine::Debug::LogError("[AdMobProvider] Attempting to load all Ads before initialization");
        return;
    }
    if (!connectionVerifier.HasConnection() || customAd)
        return;
    for (AdType type : {AdType::Rewarded, AdType::Interstitial})
        if (auto it = providers.find(type); it != providers.end())
            it->second->LoadAds();
}

bool AdMobAdProvider::IsReady(AdType type) {
    if (!initialized)
        return false;
    if (!providers.contains(type)) {
        // A format without an ad unit is never ready; asking is not an error.
        Engine::Debug::LogWarning("[AdMobProvider] " + AdTypeName(type) +
                                  " Ads have no ad unit id; not ready.");
        return false;
    }
    // Expired ads go first so that they do not count as available. Passing false keeps a mere
    // query from requesting a load.
    PruneExpiredAds(false, type);
    return SlotSet(type).IsAdAvailable();
}

void AdMobAdProvider::LoadCustom(const std::string& adUnitId, AdType type) {
    if (!providers.contains(type)) {
        Engine::Debug::LogWarning("[AdMobProvider] " + AdTypeName(type) +
                                  " Ads have no ad unit id; no custom ad is loaded.");
        return;
    }
    if (customAd && customAd->ad)
        customAd->ad->Dispose();
    customAd = CustomAd{type, SlotSet(type).CreateAndLoadCustom(adUnitId)};
}

void AdMobAdProvider::PruneExpiredAds(bool loadAds, AdType type) {
    if (!initialized || !providers.contains(type))
        return;
    // An expiry is not a load failure, so the retry budget is restored before a replacement is
    // requested.
    if (SlotSet(type).PruneExpiredAds())
        cooldown->Reset();
    if (loadAds)
        LoadAd(type);
}

void AdMobAdProvider::PruneAllExpiredAds(bool loadAds) {
    if (!initialized)
        return;
    for (auto& [type, slots] : providers)
        if (slots->PruneExpiredAds())
            cooldown->Reset();
    if (loadAds)
        LoadAllAds();
}

void AdMobAdProvider::ShowAd(const std::string& source, std::function<void()> rewardedCallback, AdType type) {
    if (!providers.contains(type)) {
        Engine::Debug::LogWarning("[AdMobProvider] " + AdTypeName(type) +
                                  " Ads have no ad unit id; not ready.");
        return;
    }
    std::shared_ptr<IAdMobRewardedAd> ad;
    if (customAd && customAd->type == type) {
        ad = std::move(customAd->ad);
        // Ends the hold on regular loads, so that closing this ad can refill its format.
        customAd.reset();
    } else {
        PruneExpiredAds(true, type);
        auto& slots = SlotSet(type);
        ad = slots.IsAdAvailable() ? slots.GetAvailableAd() : nullptr;
    }
    if (!ad) {
        Engine::Debug::LogError("[AdMobProvider] Failed to show " + AdTypeName(type) +
                                " Ad. No ads available");
        return;
    }
    auto info = ad->GetResponseInfo();
    std::string role;
    try {
        role = AdUnitName(ad->Unit());
    } catch (const std::exception&) {
        role = "Unknown";
    }
    Engine::Debug::Log("[AdMobProvider] Showing " + role + " " + AdTypeName(type) + " Ad. " +
                       info.MediationAdapterClassName + " Id:" + info.ResponseId);
    Subscribe(ad);
    // Raised before the SDK reports the opening, so the time between the request and that event
    // already counts as showing.
    showing = true;
    ad->ShowWithSource(source, std::move(rewardedCallback));
}

void AdMobAdProvider::Subscribe(const std::shared_ptr<IAdMobRewardedAd>& ad) {
    // Removes the handlers of an earlier subscription to the same ad, which would otherwise
    // deliver its events twice.
    Unsubscribe(*ad);
    std::weak_ptr<bool> live = alive;
    // Carries a step to the main thread and drops it there if Dispose has replaced alive in the
    // meantime. The steps capture the ad by shared pointer, which keeps it alive until they have
    // run.
    auto post = [&thread = mainThread, live](std::function<void()> step) {
        thread.Schedule([live, step = std::move(step)] {
            if (live.lock())
                step();
        });
    };
    Showing entry{ad, {}};
    auto* raw = ad.get();
    entry.remove.push_back(Listen(ad->OnAdOpening(), [this, post, ad](IAdMobRewardedAd*) {
        Engine::Debug::Log("[AdMobProvider] ad open. " + ad->MediationAdapterClassName());
        post([this, ad] {
            showing = true;
            opening.Invoke(ad.get());
        });
    }));
    entry.remove.push_back(Listen(ad->OnAdClosed(), [this, post, ad](IAdMobRewardedAd*) {
        Engine::Debug::Log("[AdMobProvider] ad closed");
        post([this, ad] {
            // Lowered before the listeners run, so they no longer find an ad showing. The reload
            // comes last and refills the format just used.
            showing = false;
            closed.Invoke(ad.get());
            LoadAd(ad->Type());
        });
    }));
    entry.remove.push_back(
        Listen(ad->OnAdFailedToShow(), [this, post, ad](IAdMobRewardedAd*, std::string message) {
            Engine::Debug::Log("[AdMobProvider] ad failed to show. " + ad->MediationAdapterClassName() +
                               ": " + message);
            post([this, ad, message] {
                showing = false;
                // The step's own shared pointer keeps the ad alive after its handlers are gone,
                // for the two calls below.
                Unsubscribe(*ad);
                failedToShow.Invoke(ad.get(), message);
                LoadAd(ad->Type());
            });
        }));
    entry.remove.push_back(Listen(ad->OnUserEarnedReward(), [this, post, ad](IAdMobRewardedAd*) {
        Engine::Debug::Log("[AdMobProvider] ad rewarded");
        post([this, ad] { earned.Invoke(ad.get()); });
    }));
    entry.remove.push_back(
        Listen(ad->OnAdPaid(), [this, raw](IAdMobRewardedAd*, std::shared_ptr<const IPaidAdDetails> details) {
            // Stays on the network's thread.
            paid.Invoke(raw, details);
        }));
    // Reported as a load, which makes AdManager announce the format's readiness again.
    entry.remove.push_back(Listen(ad->OnCooldownEnd(), [this, post, ad](IAdMobRewardedAd*) {
        post([this, ad] { loaded.Invoke(ad.get()); });
    }));
    showHandlers[raw] = std::move(entry);
}

void AdMobAdProvider::Unsubscribe(IAdMobRewardedAd& ad) {
    auto it = showHandlers.find(&ad);
    if (it == showHandlers.end())
        return;
    // Moved out before the erase, so the removers still exist while they run. Removing the
    // handlers also releases the shared pointers to the ad that they captured.
    auto entry = std::move(it->second);
    showHandlers.erase(it);
    for (auto& remove : entry.remove)
        remove();
}

void AdMobAdProvider::HandleSlotLoaded(IAdMobRewardedAd* ad) {
    Engine::Debug::Log("[AdMobProvider] loaded complete " + [&] {
        try {
            return AdUnitName(ad->Unit());
        } catch (const std::exception&) {
            return std::string("Unknown");
        }
    }());
    try {
        if (ad->Unit() == AdUnit::SmartSegmentation)
            HandleSmartSegmentationLoaded(true);
    } catch (const std::exception&) {
    }
    cooldown->Reset();
    loaded.Invoke(ad);
}

void AdMobAdProvider::HandleSlotFailed(IAdMobRewardedAd* ad, std::string message) {
    Engine::Debug::Log("[AdMobProvider] fail to load. " + message);
    try {
        if (ad->Unit() == AdUnit::SmartSegmentation)
            HandleSmartSegmentationLoaded(false);
    } catch (const std::exception&) {
    }
    failedToLoad.Invoke(ad, message);
    // With AdCooldown and a budget of 2, the first two failures reload at once, and the third
    // starts the pause and loads nothing. Failures of different formats draw on the same budget.
    if (cooldown->Retry())
        LoadAd(ad->Type());
}

void AdMobAdProvider::HandleConnection(bool hasConnection) {
    if (!hasConnection)
        return;
    // Failures during a poor connection may have spent the budget, so it is refilled before
    // loading.
    cooldown->Reset();
    LoadAllAds();
}

void AdMobAdProvider::HandleSmartSegmentationLoaded(bool loadedProbe) {
    smartSegmentationLoadResult = loadedProbe;
    EvaluateIsPredictedBuyer();
}

// Reads the probe in reverse: a failed load predicts a buyer, a successful one does not. A failure
// gives !false = true, but with UseIDFA set and no permission the result becomes false. Without a
// probe result the prediction is left as it was, even with an override set; with the feature
// disabled it is emptied.
void AdMobAdProvider::EvaluateIsPredictedBuyer() {
    auto previous = predictedBuyer;
    if (smartSegmentationSettings.Enabled) {
        if (!smartSegmentationLoadResult)
            return;
        bool value = smartSegmentationResultOverride ? *smartSegmentationResultOverride
                                                     : !*smartSegmentationLoadResult;
        if (smartSegmentationSettings.UseIDFA)
            value = value && att.HasPermission();
        predictedBuyer = value;
    } else {
        predictedBuyer.reset();
    }
    // Empty and false differ in this comparison, so a first result of false is announced too.
    if (predictedBuyer != previous)
        smartSegmentationUpdated.Invoke();
}

void AdMobAdProvider::SetSmartSegmentationResultOverride(std::optional<bool> value) {
    smartSegmentationResultOverride = value;
    // Clearing the override only stores it; the prediction keeps its value until the next probe
    // result or settings update.
    if (value)
        EvaluateIsPredictedBuyer();
}

void AdMobAdProvider::UpdateSmartSegmentationSettings(SmartSegmentationSettings newSettings) {
    smartSegmentationSettings = newSettings;
    EvaluateIsPredictedBuyer();
}

void AdMobAdProvider::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Replacing the pointer expires the weak copies held by queued steps. They test lock() and do
    // not read the bool.
    alive = std::make_shared<bool>(false);
    if (connectionToken != 0)
        connectionVerifier.OnConnectionStatusChanged().Remove(connectionToken);
    // Unsubscribe erases from the map, so the loop takes the first entry afresh instead of
    // iterating.
    while (!showHandlers.empty())
        Unsubscribe(*showHandlers.begin()->first);
    if (customAd && customAd->ad)
        customAd->ad->Dispose();
    customAd.reset();
    for (auto& [type, slots] : providers)
        slots->Dispose();
    cooldown->Dispose();
}
