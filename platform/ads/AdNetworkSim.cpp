/*
 * Simulates an ad network inside the process: ads answer load and show calls from scripted
 * outcomes, with callbacks timed by a clock that the caller moves. A call on an ad is journaled,
 * takes its scripted outcome at once and queues a closure with a due time through Schedule.
 * SetNow, or the sim's own thread in Loop, then enters RunDue, which takes the due closures out of
 * the queue and runs or posts them. One mutex guards the queue, scripts, use counters and journal;
 * it is not recursive, so closures run with it released, since they lock it again through Write.
 */
#include "platform/ads/AdNetworkSim.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "platform/common/StandInFiles.h"

namespace Platform::Ads {

// Both kinds of ad object: an interstitial one lives as a rewarded one does, without the reward.
class AdNetworkSim::SimAd final : public IAdMobApiRewardedAd,
                                  public IInterstitialAd,
                                  public std::enable_shared_from_this<SimAd> {
public:
    // The ad keeps a plain reference to the sim, so the sim has to outlive the calls made on it.
    // It must also be owned by a shared_ptr, as both Create methods arrange, because LoadAd and
    // Show call shared_from_this, which throws otherwise.
    SimAd(AdNetworkSim& sim, std::string unit, std::string responseId, bool interstitial)
        : sim(sim), unit(std::move(unit)), responseId(std::move(responseId)), interstitial(interstitial) {}

    Engine::Event<>& OnAdLoaded() override { return loadedEvent; }
    Engine::Event<AdError>& OnAdFailedToLoad() override { return failedToLoad; }
    Engine::Event<>& OnAdOpening() override { return opening; }
    Engine::Event<>& OnAdClosed() override { return closed; }
    Engine::Event<AdError>& OnAdFailedToShow() override { return failedToShow; }
    Engine::Event<>& OnAdDidRecordImpression() override { return impression; }
    Engine::Event<Reward>& OnUserEarnedReward() override { return earned; }
    Engine::Event<AdValue>& OnPaidEvent() override { return paid; }

    // Callbacks already queued are not removed; they find the flag set when their turn comes and
    // return before raising an event.
    void Destroy() override {
        destroyed = true;
        loaded = false;
        sim.Write("call", "Destroy", unit);
    }
    // The id is given at creation, so repeated loads of one ad object report the same one.
    ResponseInfo GetResponseInfo() const override { return {"AdNetworkSimAdapter", responseId}; }
    // The same reward that Show raises through its earned event; keep the two in step.
    std::optional<Reward> GetRewardItem() const override { return Reward{"Reward", 1}; }
    void SetServerSideVerificationOptions(const ServerSideVerificationOptions& options) override {
        sim.Write("call", "SetServerSideVerificationOptions", unit, options.UserId);
    }
    bool IsLoaded() const override { return loaded.load(); }

    void LoadAd(const AdRequest&) override {
        sim.Write("call", "LoadAd", unit);
        // The outcome is taken at the call and not at delivery, so script entries follow the order
        // of LoadAd calls even when an earlier load fills later.
        auto outcome = sim.NextLoad(unit);
        // A weak pointer lets a waiting callback outlive the ad: once the last owner lets go,
        // lock() gives null and nothing is raised.
        std::weak_ptr<SimAd> self = shared_from_this();
        sim.Schedule(outcome.fillAfter, [self, outcome] {
            auto ad = self.lock();
            if (!ad || ad->destroyed)
                return;
            if (outcome.failure) {
                ad->sim.Write("callback", "OnAdFailedToLoad", ad->unit, *outcome.failure);
                ad->failedToLoad.Invoke(AdError{*outcome.failure});
            } else {
                // Set before the event, so a handler that calls IsLoaded or Show right away finds
                // the ad ready.
                ad->loaded = true;
                ad->sim.Write("callback", "OnAdLoaded", ad->unit);
                ad->loadedEvent.Invoke();
            }
        });
    }

    void Show() override {
        sim.Write("call", "Show", unit);
        std::weak_ptr<SimAd> self = shared_from_this();
        // An ad that is not loaded fails without using up a show entry of the script. The failure
        // is queued too, so the caller never gets it from inside Show.
        if (!loaded) {
            sim.Schedule(0, [self] {
                if (auto ad = self.lock(); ad && !ad->destroyed) {
                    ad->sim.Write("callback", "OnAdFailedToShow", ad->unit, "Ad is not ready.");
                    ad->failedToShow.Invoke(AdError{"Ad is not ready."});
                }
            });
            return;
        }
        auto outcome = sim.NextShow(unit);
        auto value = sim.Paid(unit);
        // Cleared during the call, not at delivery, so a second Show straight after the first
        // fails as not ready. A scripted failure leaves the ad loaded, and it can be shown again
        // without a new load.
        if (outcome.kind != ShowKind::Fail)
            loaded = false;
        sim.Schedule(0, [self, outcome, value] {
            auto ad = self.lock();
            if (!ad || ad->destroyed)
                return;
            auto& s = ad->sim;
            if (outcome.kind == ShowKind::Fail) {
                s.Write("callback", "OnAdFailedToShow", ad->unit, outcome.failure);
                ad->failedToShow.Invoke(AdError{outcome.failure});
                return;
            }
            // The events of one show come in a fixed order in one closure: opening, impression,
            // paid, reward, closed. Handlers run between the journal lines, so calls they make are
            // journaled between them as well.
            s.Write("callback", "OnAdOpening", ad->unit);
            ad->opening.Invoke();
            s.Write("callback", "OnAdDidRecordImpression", ad->unit);
            ad->impression.Invoke();
            // A unit whose "paid" is null has no value here and skips this event only.
            if (value) {
                s.Write("callback", "OnPaidEvent", ad->unit,
                        value->CurrencyCode + " " + std::to_string(value->Value));
                ad->paid.Invoke(*value);
            }
            // The show stays open for good: opening, impression and paid have been raised, but no
            // reward or close follows.
            if (outcome.kind == ShowKind::NeverClose)
                return;
            // For an interstitial the reward outcome falls through to the close.
            if (outcome.kind == ShowKind::RewardAndClose && !ad->interstitial) {
                s.Write("callback", "OnUserEarnedReward", ad->unit);
                ad->earned.Invoke(Reward{"Reward", 1});
            }
            s.Write("callback", "OnAdClosed", ad->unit);
            ad->closed.Invoke();
        });
    }

private:
    AdNetworkSim& sim;
    std::string unit;
    std::string responseId;
    const bool interstitial;
    // Both flags are atomic because the caller's thread and the sim's thread read and write them
    // without the mutex.
    std::atomic<bool> loaded{false};
    std::atomic<bool> destroyed{false};
    Engine::Event<> loadedEvent, opening, closed, impression;
    Engine::Event<AdError> failedToLoad, failedToShow;
    Engine::Event<Reward> earned;
    Engine::Event<AdValue> paid;
};

// The network-wide calls. Most only leave a journal line; Initialize and OpenAdInspector also
// answer through the sim's queue, under the same clock and delivery mode as the ads.
class AdNetworkSim::SimMobileAds final : public IMobileAds {
public:
    explicit SimMobileAds(AdNetworkSim& sim) : sim(sim) {}
    void Initialize(std::function<void(InitializationStatus)> callback) override {
        sim.Write("call", "Initialize", "");
        std::optional<double> delay;
        {
            // The delay is copied in a scope of its own because Schedule takes the same mutex. Its
            // value counts at the moment of the call: a later SetInitialization does not move a
            // completion already queued, and with no delay the callback is dropped.
            std::lock_guard lock(sim.mutex);
            delay = sim.initializationDelay;
        }
        if (!delay)
            return;
        sim.Schedule(*delay, [this, callback = std::move(callback)] {
            sim.Write("callback", "OnInitializationComplete", "");
            callback(InitializationStatus{true});
        });
    }
    void DisableMediationInitialization() override {
        sim.Write("call", "DisableMediationInitialization", "");
    }
    void SetApplicationMuted(bool muted) override {
        sim.Write("call", "SetApplicationMuted", "", muted ? "true" : "false");
    }
    void SetRequestConfiguration(const RequestConfiguration& value) override {
        // Written before the lock is taken, since Write locks the same mutex and would deadlock
        // under it.
        sim.Write("call", "SetRequestConfiguration", "", value.MaxAdContentRating);
        std::lock_guard lock(sim.mutex);
        configuration = value;
    }
    RequestConfiguration GetRequestConfiguration() const override {
        std::lock_guard lock(sim.mutex);
        return configuration;
    }
    void SetApplicationVolume(float volume) override {
        sim.Write("call", "SetApplicationVolume", "", std::to_string(volume));
    }
    void SetiOSAppPauseOnBackground(bool pause) override {
        sim.Write("call", "SetiOSAppPauseOnBackground", "", pause ? "true" : "false");
    }
    void OpenAdInspector(std::function<void(std::string)> callback) override {
        sim.Write("call", "OpenAdInspector", "");
        sim.Schedule(0, [callback = std::move(callback)] { callback({}); });
    }

private:
    AdNetworkSim& sim;
    RequestConfiguration configuration;  // under the sim's mutex
};

namespace {

// Turns one UNIT object into a script. Missing keys keep the defaults of UnitScript, so {} fills
// at once, rewards and pays 1500 micros of USD.
AdNetworkSim::UnitScript ReadUnit(const nlohmann::json& json) {
    AdNetworkSim::UnitScript script;
    if (json.contains("loads")) {
        for (const auto& load : json.at("loads")) {
            AdNetworkSim::LoadOutcome outcome;
            // "fail" wins when an entry has both keys, and such a failure arrives with no delay.
            if (load.contains("fail"))
                outcome.failure = load.at("fail").get<std::string>();
            else
                outcome.fillAfter = load.value("fill", 0.0);
            script.loads.push_back(outcome);
        }
    }
    if (json.contains("shows")) {
        for (const auto& show : json.at("shows")) {
            AdNetworkSim::ShowOutcome outcome;
            if (show.is_object()) {
                outcome.kind = AdNetworkSim::ShowKind::Fail;
                outcome.failure = show.value("fail", std::string("Show failed."));
            } else {
                auto kind = show.get<std::string>();
                // Any other string, a misspelt one included, counts as a reward.
                outcome.kind = kind == "close"   ? AdNetworkSim::ShowKind::CloseWithoutReward
                               : kind == "never" ? AdNetworkSim::ShowKind::NeverClose
                                                 : AdNetworkSim::ShowKind::RewardAndClose;
            }
            script.shows.push_back(outcome);
        }
    }
    if (json.contains("paid")) {
        const auto& paid = json.at("paid");
        // A null switches the paid event off, while a missing key leaves the default value in
        // place.
        if (paid.is_null())
            script.paid.reset();
        else
            script.paid =
                AdValue{paid.value("currency", std::string("USD")), paid.value("micros", std::int64_t{0})};
    }
    return script;
}

}  // namespace

AdNetworkSim::AdNetworkSim(std::filesystem::path dataFolder)
    : mobileAds(std::make_unique<SimMobileAds>(*this)) {
    // Without a folder the journal is kept in memory only, and the scripts stay at their defaults.
    if (!dataFolder.empty()) {
        journalFile = dataFolder / "ads" / "ad-network.jsonl";
        ReadScript(dataFolder / "ad-network-script.json");
    }
    // Started last, when the script has been read, so ReadScript can fill the fields without the
    // lock.
    thread = std::thread([this] { Loop(); });
}

AdNetworkSim::~AdNetworkSim() {
    {
        // The flag is set under the mutex that Loop checks it under. Callbacks still pending at
        // the join are discarded.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

// Values are applied as they are read, so an error midway keeps those before it: a bad "units"
// entry still leaves the initialisation, delivery and default in force.
void AdNetworkSim::ReadScript(const std::filesystem::path& file) {
    try {
        auto read = ReadScriptFile(file);
        if (!read)
            return;
        const nlohmann::json& json = *read;
        if (json.contains("initialization")) {
            const auto& init = json.at("initialization");
            if (init.value("never", false))
                initializationDelay.reset();
            else
                initializationDelay = init.value("delay", 0.0);
        }
        if (json.contains("delivery")) {
            auto mode = json.at("delivery").get<std::string>();
            delivery = mode == "inline" ? Delivery::Inline
                       : mode == "main" ? Delivery::MainQueue
                                        : Delivery::OwnThread;
            deliveryScripted = true;
        }
        if (json.contains("default"))
            defaultScript = ReadUnit(json.at("default"));
        if (json.contains("units"))
            for (const auto& [unit, script] : json.at("units").items())
                units[unit] = ReadUnit(script);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("The ad network script " + file.string() + " cannot be read: " + e.what());
    }
}

void AdNetworkSim::SetDelivery(Delivery mode, std::function<void(std::function<void()>)> postTo) {
    std::lock_guard lock(mutex);
    delivery = mode;
    // Replaces the post function as well; leaving the argument out clears one set earlier by
    // SetPost.
    post = std::move(postTo);
}

void AdNetworkSim::SetPost(std::function<void(std::function<void()>)> postTo) {
    std::lock_guard lock(mutex);
    post = std::move(postTo);
}

void AdNetworkSim::SetInitialization(std::optional<double> delay) {
    std::lock_guard lock(mutex);
    initializationDelay = delay;
}

void AdNetworkSim::Script(const std::string& adUnitId, UnitScript script) {
    std::lock_guard lock(mutex);
    units[adUnitId] = std::move(script);
    // A new script starts from its first entry, however often the unit was used before.
    // ScriptDefault resets no counters, so units on the default carry on at their current
    // position.
    loadsUsed.erase(adUnitId);
    showsUsed.erase(adUnitId);
}

void AdNetworkSim::ScriptDefault(UnitScript script) {
    std::lock_guard lock(mutex);
    defaultScript = std::move(script);
}

void AdNetworkSim::SetNow(double seconds) {
    // Every frame moves the clock; until a callback falls due there is nobody to wake and nothing to run.
    if (!clock.MoveTo(seconds))
        return;
    bool ownThread = false;
    {
        std::lock_guard lock(mutex);
        ownThread = delivery == Delivery::OwnThread;
    }
    // Only the sim's own thread delivers on its own; waking it every frame otherwise costs a system call.
    if (ownThread)
        wake.notify_all();
    RunDue();
}

void AdNetworkSim::Schedule(double delay, std::function<void()> deliver) {
    {
        std::lock_guard lock(mutex);
        // The due time is absolute: at clock 12 a delay of 0.5 gives 12.5, and the callback is
        // raised once the clock has reached that.
        pending.push_back({clock.Now() + delay, std::move(deliver)});
        clock.DueAtEarliestOf(pending);
    }
    // Never inside the call that made it due: inline and main-queue deliveries wait for the next SetNow.
    wake.notify_all();
}

void AdNetworkSim::RunDue() {
    Delivery mode;
    std::function<void(std::function<void()>)> postTo;
    std::vector<Pending> due;
    {
        std::lock_guard lock(mutex);
        mode = delivery;
        postTo = post;
        bool onSimThread = std::this_thread::get_id() == threadId;
        // Lets just one side deliver: with OwnThread a call from SetNow returns here, and with the
        // other modes the sim's thread does.
        if ((mode == Delivery::OwnThread) != onSimThread)
            return;
        double at = clock.Now();
        // Due items leave in the order they were queued, not by due time: if items due at 3 and 2
        // were queued so and the clock jumps to 5, the one due at 3 goes first.
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->due <= at) {
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        clock.DueAtEarliestOf(pending);
        // Counted under the same lock that empties the queue, otherwise WaitIdle could see nothing
        // pending while callbacks have yet to run.
        running += static_cast<int>(due.size());
    }
    for (auto& item : due) {
        try {
            // A posted callback counts as finished once it is handed over, whether or not it has
            // run. Without a post function the main-queue mode runs it right here.
            if (mode == Delivery::MainQueue && postTo)
                postTo(std::move(item.deliver));
            else
                item.deliver();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
        // Reached after a caught exception too, so a throwing handler does not leave the count
        // raised.
        std::lock_guard lock(mutex);
        --running;
    }
    idle.notify_all();
}

void AdNetworkSim::Loop() {
    std::unique_lock lock(mutex);
    threadId = std::this_thread::get_id();
    while (!stopping) {
        // The short timeout makes up for a wake sent while this thread was busy in RunDue and not
        // waiting.
        wake.wait_for(lock, std::chrono::milliseconds(1));
        lock.unlock();
        RunDue();
        lock.lock();
    }
}

// Gives up after five seconds without telling the caller. In the inline and main-queue modes the
// wait itself delivers nothing, so due callbacks need a SetNow from elsewhere; called from inside
// a callback it waits the full time, as that callback is still counted as running.
void AdNetworkSim::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait_for(lock, std::chrono::seconds(5), [&] {
        double at = clock.Now();
        for (const auto& item : pending)
            if (item.due <= at)
                return false;
        return running == 0;
    });
}

namespace {

/// The next entry of a scripted list; its last entry repeats, and an empty list gives the default outcome.
template <class T>
T Pick(const std::vector<T>& list, std::size_t& used) {
    // The check also protects the subtraction below, which would wrap round for size 0. With two
    // entries the uses 0, 1, 2 and 3 pick the indexes 0, 1, 1 and 1.
    if (list.empty())
        return {};
    return list[std::min(used++, list.size() - 1)];
}

}  // namespace

// Call with the mutex held and finish with the reference before releasing it, since Script and
// ScriptDefault overwrite what it refers to.
const AdNetworkSim::UnitScript& AdNetworkSim::ScriptOf(const std::string& unit) const {
    auto it = units.find(unit);
    return it != units.end() ? it->second : defaultScript;
}

AdNetworkSim::LoadOutcome AdNetworkSim::NextLoad(const std::string& unit) {
    std::lock_guard lock(mutex);
    // The counter belongs to the unit even when the script is the default one, so two unscripted
    // units each start at its first entry.
    return Pick(ScriptOf(unit).loads, loadsUsed[unit]);
}

AdNetworkSim::ShowOutcome AdNetworkSim::NextShow(const std::string& unit) {
    std::lock_guard lock(mutex);
    return Pick(ScriptOf(unit).shows, showsUsed[unit]);
}

std::optional<AdValue> AdNetworkSim::Paid(const std::string& unit) {
    std::lock_guard lock(mutex);
    return ScriptOf(unit).paid;
}

std::shared_ptr<IAdMobApiRewardedAd> AdNetworkSim::CreateRewardedAd(const std::string& adUnitId) {
    // Shared by all sims in the process, so ids stay unique across them but do not restart with a
    // new sim.
    static std::atomic<int> responses{0};
    return std::make_shared<SimAd>(*this, adUnitId, "sim-response-" + std::to_string(++responses), false);
}

std::shared_ptr<IInterstitialAd> AdNetworkSim::CreateInterstitialAd(const std::string& adUnitId) {
    static std::atomic<int> responses{0};
    return std::make_shared<SimAd>(*this, adUnitId, "sim-interstitial-" + std::to_string(++responses), true);
}

IMobileAds& AdNetworkSim::MobileAds() {
    return *mobileAds;
}

std::vector<std::string> AdNetworkSim::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

void AdNetworkSim::Write(const std::string& kind, const std::string& what, const std::string& unit,
                         const std::string& detail) {
    std::lock_guard lock(mutex);
    // The kind is itself a key, as in {"call": "LoadAd"}. Before Loop has stored its id, no
    // running thread matches threadId and lines are marked "caller".
    nlohmann::json line = {{"time", clock.Now()},
                           {"thread", std::this_thread::get_id() == threadId ? "network" : "caller"},
                           {kind, what}};
    if (!unit.empty())
        line["unit"] = unit;
    if (!detail.empty())
        line["detail"] = detail;
    // Invalid UTF-8 in a unit or detail is replaced; the default handler would throw out of the ad
    // call.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    journal.push_back(text);
    if (!journalFile.empty())
        AppendJournalLine(journalFile, text);
}

}  // namespace Platform::Ads
