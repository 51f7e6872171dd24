/*
 * Wraps one network ad and passes its callbacks on as events that carry the wrapper. Create
 * subscribes to the network ad, LoadAd and ShowWithSource drive it, and Dispose cuts the
 * subscriptions before destroying it. Whether the ad can be shown depends on two things together:
 * the network's loaded state and a cooldown end time kept here. Delayed loads, rewards and the
 * cooldown poll run as coroutines on the runner.
 */
#include "monetization/ads/network/AdMobRewardedAd.h"

#include "engine/core/Exceptions.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/Yielder.h"
#include "monetization/ads/network/PaidAdDetails.h"

namespace {

// Adds a handler that holds the ad weakly, so a subscription does not keep the ad alive, while the
// lock keeps it alive for the length of one call. A callback that arrives after the ad is gone
// does nothing. The returned function refers to the event itself, so it must run while the event's
// owner still exists.
template <class Self, class... Args, class Handler>
std::function<void()> Subscribe(const std::shared_ptr<Self>& self, Engine::Event<Args...>& event,
                                Handler handler) {
    std::weak_ptr<Self> weak = self;
    auto token = event.Add([weak, handler](Args... args) {
        if (auto ad = weak.lock())
            handler(*ad, args...);
    });
    return [&event, token] { event.Remove(token); };
}

}  // namespace

AdMobRewardedAd::AdMobRewardedAd(std::shared_ptr<IAdMobApiRewardedAd> ad, AdType type, std::string adUnitId,
                                 ICoroutineRunner* runner, const AdMobProviderSettings& settings,
                                 const Quorvane::IDateTimeProvider& dateTime)
    : ad(std::move(ad)),
      type(type),
      adUnitId(std::move(adUnitId)),
      runner(runner),
      settings(settings),
      dateTime(dateTime),
      cooldownRoutine(runner) {}

// Subscribing needs a shared pointer to the finished object, which a constructor cannot provide,
// so it happens here after construction.
std::shared_ptr<AdMobRewardedAd> AdMobRewardedAd::Create(std::shared_ptr<IAdMobApiRewardedAd> ad, AdType type,
                                                         std::string adUnitId, ICoroutineRunner* runner,
                                                         const AdMobProviderSettings& settings,
                                                         const Quorvane::IDateTimeProvider& dateTime) {
    // The network ad is copied in, not moved, because the subscriptions below still use it.
    auto made = std::make_shared<AdMobRewardedAd>(ad, type, std::move(adUnitId), runner, settings, dateTime);
    auto& u = made->unsubscribe;
    u.push_back(Subscribe(made, ad->OnAdLoaded(), [](AdMobRewardedAd& self) {
        // The time is stored before the event is raised, so a listener that asks for expiry
        // already sees the new load.
        self.loadTime = self.dateTime.UtcNow();
        if (self.loaded.HasListeners())
            self.loaded.Invoke(&self);
    }));
    u.push_back(Subscribe(made, ad->OnAdFailedToLoad(), [](AdMobRewardedAd& self, AdError error) {
        if (self.failedToLoad.HasListeners())
            self.failedToLoad.Invoke(&self, error.Message);
    }));
    u.push_back(
        Subscribe(made, ad->OnAdOpening(), [](AdMobRewardedAd& self) { self.opening.Invoke(&self); }));
    u.push_back(Subscribe(made, ad->OnAdClosed(), [](AdMobRewardedAd& self) { self.closed.Invoke(&self); }));
    u.push_back(Subscribe(made, ad->OnAdFailedToShow(), [](AdMobRewardedAd& self, AdError error) {
        self.failedToShow.Invoke(&self, error.Message);
    }));
    u.push_back(Subscribe(made, ad->OnUserEarnedReward(),
                          [](AdMobRewardedAd& self, Reward) { self.earned.Invoke(&self); }));
    u.push_back(Subscribe(made, ad->OnPaidEvent(), [](AdMobRewardedAd& self, AdValue value) {
        // Without listeners the record is not built and the network is not asked for its response
        // info.
        if (!self.paid.HasListeners())
            return;
        auto details =
            std::make_shared<PaidAdDetails>(self.adUnitId, value.CurrencyCode, value.Value,
                                            self.MediationAdapterClassName(), self.source, "Rewarded");
        self.paid.Invoke(&self, details);
    }));
    return made;
}

AdMobRewardedAd::~AdMobRewardedAd() {
    Dispose();
}

// An ad that has never loaded still has the maximum time point and does not count as expired. The
// comparison is strict: with a renew time of 2700 seconds, an age of exactly 2700 is still good
// and 2701 is expired.
bool AdMobRewardedAd::Expired() const {
    auto at = loadTime.load();
    if (at == std::chrono::system_clock::time_point::max())
        return false;
    return std::chrono::duration<double>(dateTime.UtcNow() - at).count() > settings.AdsRenewTime();
}

bool AdMobRewardedAd::OnCooldown() const {
    return cooldownEndTime > dateTime.UtcNow();
}

// A loaded ad on cooldown reports false, so it is passed over without being loaded again.
bool AdMobRewardedAd::Loaded() const {
    return !OnCooldown() && ad->IsLoaded();
}

std::string AdMobRewardedAd::MediationAdapterClassName() const {
    return ad->GetResponseInfo().MediationAdapterClassName;
}

// The first match wins, in the order main, backfill, smart segmentation, with the rewarded ids
// before the interstitial ones. When main and backfill share an id, as the rewarded debug defaults
// do, the answer is Main for both.
AdUnit AdMobRewardedAd::Unit() const {
    for (AdType format : {AdType::Rewarded, AdType::Interstitial}) {
        std::string id;
        if (settings.TryGetAdMainId(format, id) && id == adUnitId)
            return AdUnit::Main;
        if (settings.TryGetAdBackfillId(format, id) && id == adUnitId)
            return AdUnit::Backfill;
        if (settings.TryGetAdSmartSegmentationId(id) && id == adUnitId)
            return AdUnit::SmartSegmentation;
    }
    throw Engine::ArgumentException("Invalid ad unit id " + adUnitId + ".");
}

// The callback and source are stored before the show starts, because the paid handler reads the
// source when it builds its record.
void AdMobRewardedAd::ShowWithSource(const std::string& showSource, std::function<void()> callback) {
    rewardedCallback = std::move(callback);
    source = showSource;
    ad->Show();
}

// The routine gets its own copy of the callback, so a later show that replaces the stored one does
// not change this reward.
void AdMobRewardedAd::ApplyReward() {
    runner->StartCoroutine(RewardNextFrame(rewardedCallback));
}

Engine::Routine AdMobRewardedAd::RewardNextFrame(std::function<void()> callback) {
    co_yield nullptr;
    if (callback)
        callback();
}

// A delay of zero or less loads at once, without a coroutine.
void AdMobRewardedAd::LoadAd(const AdRequest& request, float delay) {
    if (delay > 0)
        runner->StartCoroutine(DelayedLoad(request, delay));
    else
        ad->LoadAd(request);
}

Engine::Routine AdMobRewardedAd::DelayedLoad(AdRequest request, float delay) {
    // Holds the network ad, not this wrapper: the load goes out even when the slot dropped the ad.
    auto networkAd = ad;
    co_yield Engine::WaitForSeconds{delay};
    networkAd->LoadAd(request);
}

// The duration is in seconds and counts from now, so a second call replaces the earlier end time
// instead of adding to it.
void AdMobRewardedAd::StartCooldown(float duration) {
    cooldownEndTime = dateTime.UtcNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                              std::chrono::duration<double>(duration));
    cooldownRoutine.Start(CooldownPoll());
}

// The end time is checked only between waits, so the event can come a little after Loaded has
// begun to return true.
Engine::Routine AdMobRewardedAd::CooldownPoll() {
    while (OnCooldown())
        co_yield Yielder::WaitHalfSecond;
    cooldownEnd.Invoke(this);
}

// Raises the event only when a cooldown was in force. The end time is moved first, and since
// OnCooldown needs an end strictly later than now, a listener already finds the ad off cooldown.
void AdMobRewardedAd::EndCooldown() {
    bool was = OnCooldown();
    cooldownEndTime = dateTime.UtcNow();
    if (was)
        cooldownEnd.Invoke(this);
}

// The flag makes repeated calls harmless, which matters because the destructor calls this again
// after an explicit Dispose.
void AdMobRewardedAd::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Subscriptions go before the network ad is destroyed, so callbacks raised by Destroy do not
    // reach this object.
    for (auto& remove : unsubscribe)
        remove();
    unsubscribe.clear();
    // The poll reads this object's members and must not run on after it is gone.
    cooldownRoutine.Dispose();
    // Asks the network ad directly, because Loaded would return false during a cooldown and the ad
    // would then be left undestroyed.
    if (ad->IsLoaded())
        ad->Destroy();
}
