/*
 * Fills empty or expired slots in LoadAds, which also runs whenever the cooldown expires. Each
 * slot's ad comes from CreateAndLoad, whose listeners post the outcome to the main thread, where
 * HandleLoaded, HandleFailedToLoad or HandleClosed updates the slots. A failed or closed ad leaves
 * its slot empty until LoadAds runs again. The main and backfill slots are linked: a failed main
 * ad ends the backfill's cooldown, and a closed main ad starts it.
 */
#include "monetization/ads/network/RewardedAdProvider.h"

#include "engine/core/Debug.h"

RewardedAdProvider::RewardedAdProvider(AdType type, AdFactory adFactory,
                                       const AdMobProviderSettings& settings,
                                       Quorvane::Threading::IMainThread& mainThread, IAdCooldown& cooldown)
    : type(type),
      adFactory(std::move(adFactory)),
      settings(settings),
      mainThread(mainThread),
      cooldown(cooldown) {
    cooldownToken = cooldown.OnCooldownExpired().Add([this] { LoadAds(); });
}

RewardedAdProvider::~RewardedAdProvider() {
    Dispose();
}

AdUnit RewardedAdProvider::RoleOf(const IAdMobRewardedAd& ad) {
    return ad.Unit();
}

bool RewardedAdProvider::Showable(const std::shared_ptr<IAdMobRewardedAd>& ad) {
    return ad && !ad->Expired() && ad->Loaded();
}

bool RewardedAdProvider::IsAdAvailable() const {
    return Showable(mainAd) || Showable(backfillAd);
}

std::shared_ptr<IAdMobRewardedAd> RewardedAdProvider::GetAvailableAd() const {
    // The backfill ad is returned unchecked and may be null or not loaded, so ask IsAdAvailable
    // first.
    return Showable(mainAd) ? mainAd : backfillAd;
}

void RewardedAdProvider::LoadAds() {
    LoadSmartSegmentation();
    std::string id;
    if ((!mainAd || mainAd->Expired()) && settings.TryGetAdMainId(type, id))
        mainAd = CreateAndLoad(id, 0);
    // Only the first pass delays the backfill: with InitialBackfillDelay at 5, the first call
    // loads the main ad with 0 and the backfill with 5, and later calls use 0 for both.
    if ((!backfillAd || backfillAd->Expired()) && settings.TryGetAdBackfillId(type, id))
        backfillAd = CreateAndLoad(id, initialLoad ? settings.InitialBackfillDelay() : 0);
    initialLoad = false;
}

std::shared_ptr<IAdMobRewardedAd> RewardedAdProvider::CreateAndLoadCustom(const std::string& adUnitId) {
    auto ad = adFactory(adUnitId);
    ad->LoadAd(AdRequest{}, 0);
    return ad;
}

void RewardedAdProvider::LoadSmartSegmentation() {
    std::string id;
    // One probe runs at a time, and none after one has loaded or failed, until
    // ResetSmartSegmentation clears the flag.
    if (loadingSmartSegmentation || smartSegmentationDefined || !settings.TryGetAdSmartSegmentationId(id))
        return;
    loadingSmartSegmentation = true;
    smartSegmentationAd = CreateAndLoad(id, 0);
}

std::shared_ptr<IAdMobRewardedAd> RewardedAdProvider::CreateAndLoad(const std::string& id, float delay) {
    auto ad = adFactory(id);
    // The listeners live in the ad's own events, so a strong pointer there would keep the ad alive
    // through itself.
    std::weak_ptr<IAdMobRewardedAd> weak = ad;
    std::weak_ptr<bool> live = alive;
    // The network calls these on its own thread; the slots change only on the main thread.
    auto post = [&thread = mainThread, live](std::function<void()> step) {
        thread.Schedule([live, step = std::move(step)] {
            if (live.lock())
                step();
        });
    };
    ad->OnAdLoaded().Add([post, weak, this](IAdMobRewardedAd*) {
        // Locking before the post keeps the ad alive until the step has run; an ad already gone
        // gives null and the step does nothing.
        post([this, ad = weak.lock()] {
            if (ad)
                HandleLoaded(ad);
        });
    });
    ad->OnAdFailedToLoad().Add([post, weak, this](IAdMobRewardedAd*, std::string message) {
        post([this, ad = weak.lock(), message] {
            if (ad)
                HandleFailedToLoad(ad, message);
        });
    });
    ad->OnAdClosed().Add([post, weak, this](IAdMobRewardedAd*) {
        post([this, ad = weak.lock()] {
            if (ad)
                HandleClosed(ad);
        });
    });
    ad->LoadAd(AdRequest{}, delay);
    return ad;
}

void RewardedAdProvider::HandleLoaded(const std::shared_ptr<IAdMobRewardedAd>& ad) {
    try {
        if (RoleOf(*ad) == AdUnit::SmartSegmentation) {
            smartSegmentationDefined = true;
            loadingSmartSegmentation = false;
            if (smartSegmentationAd == ad)
                smartSegmentationAd.reset();
            ad->Dispose();
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    // Raised outside the try, so listeners hear of the load even after an exception above; a probe
    // ad is already disposed by now.
    loaded.Invoke(ad.get());
}

void RewardedAdProvider::HandleFailedToLoad(const std::shared_ptr<IAdMobRewardedAd>& ad,
                                            const std::string& message) {
    try {
        AdUnit role = RoleOf(*ad);
        if (role == AdUnit::Main && backfillAd && backfillAd != ad)
            backfillAd->EndCooldown();
        if (role == AdUnit::SmartSegmentation) {
            smartSegmentationDefined = true;
            loadingSmartSegmentation = false;
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    // The slot is emptied before the event, so a listener that calls LoadAds can refill it; the
    // pointer it receives is to a disposed ad.
    Remove(ad, true);
    failedToLoad.Invoke(ad.get(), message);
}

void RewardedAdProvider::HandleClosed(const std::shared_ptr<IAdMobRewardedAd>& ad) {
    try {
        if (RoleOf(*ad) == AdUnit::Main && backfillAd)
            backfillAd->StartCooldown(settings.BackfillDelay());
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    Remove(ad, false);
}

void RewardedAdProvider::Remove(const std::shared_ptr<IAdMobRewardedAd>& ad, bool dispose) {
    if (mainAd == ad)
        mainAd.reset();
    if (backfillAd == ad)
        backfillAd.reset();
    if (smartSegmentationAd == ad)
        smartSegmentationAd.reset();
    if (dispose)
        ad->Dispose();
}

bool RewardedAdProvider::PruneExpiredAds() {
    bool destroyed = false;
    for (auto* slot : {&backfillAd, &mainAd}) {
        if (*slot && (*slot)->Expired()) {
            // The copy is needed because Remove takes a reference and resets the slot: given *slot
            // itself, it would find null when it came to Dispose.
            auto expired = *slot;
            Remove(expired, true);
            destroyed = true;
        }
    }
    return destroyed;
}

void RewardedAdProvider::Dispose() {
    if (!*alive)
        return;
    *alive = false;
    // Replacing the token releases the one that posted steps hold weakly, so their lock fails; the
    // new false value makes a second Dispose return at once.
    alive = std::make_shared<bool>(false);
    cooldown.OnCooldownExpired().Remove(cooldownToken);
    for (auto* slot : {&mainAd, &backfillAd, &smartSegmentationAd}) {
        if (*slot)
            (*slot)->Dispose();
        slot->reset();
    }
}
