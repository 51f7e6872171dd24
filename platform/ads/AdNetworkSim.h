#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/IAdMobApiRewardedAd.h"
#include "platform/ads/IInterstitialAd.h"
#include "platform/ads/IMobileAds.h"
#include "platform/common/DueClock.h"

namespace Platform::Ads {

/// A local ad network: every ad unit follows a script of load and show outcomes, and every call and
/// callback is appended to "ads/ad-network.jsonl" in the data folder.
///
/// The script comes from "ad-network-script.json" in the data folder and from the test API:
///   {"initialization": {"delay": 0} | {"never": true},  (seconds after Initialize)
///    "delivery": "thread" | "inline" | "main",
///    "default": UNIT, "units": {"<ad unit id>": UNIT}}
///   UNIT = {"loads": [{"fill": seconds} | {"fail": "message"}, …],
///           "shows": ["reward" | "close" | "never" | {"fail": "message"}, …],
///           "paid": {"currency": "USD", "micros": 1500} | null}
/// Each list is used in order and its last entry repeats; a unit without a script fills at once and
/// rewards. Times are the sim's clock (SetNow), which the game moves on with every frame.
class AdNetworkSim {
public:
    /// Where callbacks are raised: on the sim's own thread, inside the call (or SetNow) that makes them
    /// due, or through the given post function (the main queue).
    enum class Delivery { OwnThread, Inline, MainQueue };
    struct LoadOutcome {
        double fillAfter = 0;
        std::optional<std::string> failure;
    };
    enum class ShowKind { RewardAndClose, CloseWithoutReward, Fail, NeverClose };
    struct ShowOutcome {
        ShowKind kind = ShowKind::RewardAndClose;
        std::string failure;
    };
    struct UnitScript {
        std::vector<LoadOutcome> loads;
        std::vector<ShowOutcome> shows;
        std::optional<AdValue> paid = AdValue{"USD", 1500};
    };

    /// Reads the script file of `dataFolder` when there is one; an empty folder keeps no journal.
    explicit AdNetworkSim(std::filesystem::path dataFolder);
    ~AdNetworkSim();
    AdNetworkSim(const AdNetworkSim&) = delete;
    AdNetworkSim& operator=(const AdNetworkSim&) = delete;

    void SetDelivery(Delivery mode, std::function<void(std::function<void()>)> post = {});
    /// Whether the script file chose the delivery.
    bool DeliveryScripted() const { return deliveryScripted; }
    /// Sets the post function of the main-queue delivery.
    void SetPost(std::function<void(std::function<void()>)> postTo);
    /// The initialisation completes `delay` seconds after it is asked for; none: never.
    void SetInitialization(std::optional<double> delay);
    void Script(const std::string& adUnitId, UnitScript script);
    void ScriptDefault(UnitScript script);
    /// Moves the sim's clock on; callbacks that fall due are raised (on the caller's thread when inline).
    void SetNow(double seconds);
    double Now() const { return clock.Now(); }
    /// Blocks until every callback due by now has been raised.
    void WaitIdle();

    std::shared_ptr<IAdMobApiRewardedAd> CreateRewardedAd(const std::string& adUnitId);
    /// An interstitial ad object: the unit's script applies, and a "reward" show only closes.
    std::shared_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& adUnitId);
    IMobileAds& MobileAds();
    /// The journal lines written so far, oldest first.
    std::vector<std::string> Journal() const;

private:
    class SimAd;
    class SimMobileAds;
    struct Pending {
        double due = 0;
        std::function<void()> deliver;
    };
    friend class SimAd;
    friend class SimMobileAds;

    void Schedule(double delay, std::function<void()> deliver);
    void RunDue();
    void Loop();
    void Write(const std::string& kind, const std::string& what, const std::string& unit,
               const std::string& detail = {});
    const UnitScript& ScriptOf(const std::string& unit) const;
    LoadOutcome NextLoad(const std::string& unit);
    ShowOutcome NextShow(const std::string& unit);
    std::optional<AdValue> Paid(const std::string& unit);
    void ReadScript(const std::filesystem::path& file);

    std::filesystem::path journalFile;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<Pending> pending;
    int running = 0;
    // The clock, and the earliest due of the pending callbacks (set under the lock).
    DueClock clock;
    Delivery delivery = Delivery::OwnThread;
    bool deliveryScripted = false;
    std::function<void(std::function<void()>)> post;
    std::optional<double> initializationDelay = 0.0;
    std::map<std::string, UnitScript> units;
    UnitScript defaultScript;
    std::map<std::string, std::size_t> loadsUsed;
    std::map<std::string, std::size_t> showsUsed;
    std::vector<std::string> journal;
    std::unique_ptr<SimMobileAds> mobileAds;
    bool stopping = false;
    std::thread thread;
    std::thread::id threadId;
};

}  // namespace Platform::Ads
