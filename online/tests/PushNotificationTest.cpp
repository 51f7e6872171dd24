/*
 * Drives the push handler against simulated messaging and checks what reaches analytics, the log
 * and the subscriber count. An injected message passes from the simulator to the handler, which
 * posts work to the fixture's queue; draining that queue runs the work on the test's thread, where
 * the analytics double records it. Expectations on reports therefore come after a drain. The last
 * test needs no fixture and checks that notification data survives its map form and has a fixed
 * JSON text.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "online/notifications/FirebasePushNotification.h"
#include "online/notifications/NotificationData.h"
#include "online/tests/NotificationTestSupport.h"
#include "platform/notifications/PushSim.h"
#include "platform/remote_config/FirebaseManagerSim.h"

namespace {

using Platform::Notifications::PushMessage;
using Platform::Notifications::PushSim;
using Data = std::map<std::string, std::string>;

class PushNotificationTest : public ::testing::Test {
protected:
    /// Work posted to the main thread waits here until the test drains it on its own thread.
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex);
        posted.push_back(std::move(work));
    }
    // Waiting for the simulator comes first, so that work from messages injected earlier is
    // already queued when the queue is taken.
    void Drain() {
        sim.WaitIdle();
        std::deque<std::function<void()>> work;
        {
            std::lock_guard lock(mutex);
            // Taking the whole queue lets the work run with the mutex released. Work that posts
            // again would otherwise lock the same non-recursive mutex twice; as it is, the new
            // item waits for the next drain.
            work.swap(posted);
        }
        for (auto& w : work)
            w();
    }
    // The handler gets references to the fixture's members and lambdas holding `this`. Each test
    // keeps it in a local variable, so it is destroyed before the members it uses.
    FirebasePushNotification Make() {
        return FirebasePushNotification(
            hub, dependencies, sim, [this] { return &analytics; },
            [this](std::function<void()> work) { Post(std::move(work)); });
    }

    Platform::Firebase::FirebaseManagerSim hub{true};
    Engine::Event<DependencyStatus> dependencies;
    PushSim sim;
    Testing::NotificationAnalytics analytics;
    std::mutex mutex;
    std::deque<std::function<void()>> posted;
};

TEST_F(PushNotificationTest, AnOpenedMessageIsReportedByItsDataOnTheMainThread) {
    struct Case {
        bool opened;
        Data data;
        std::vector<std::string> reports;
    };
    // Kinds are accepted as a number or a name: "0" and "EnergyFull" give the same report, and
    // "-1" and "Invalid" do too.
    const std::vector<Case> cases = {
        {false, {{"isLocal", "true"}, {"notificationType", "0"}}, {}},
        {false, {{"id", "promo"}}, {}},
        {true, {{"isLocal", "true"}, {"notificationType", "0"}}, {"local EnergyFull"}},
        {true, {{"isLocal", "True"}, {"notificationType", "EnergyFull"}}, {"local EnergyFull"}},
        {true, {{"isLocal", "true"}, {"notificationType", "-1"}}, {"local Invalid"}},
        {true, {{"isLocal", "true"}, {"notificationType", "Invalid"}}, {"local Invalid"}},
        // Its presence alone makes the message a reminder's; a kind that cannot be read is energy.
        {true, {{"isLocal", "false"}, {"notificationType", "0"}}, {"local EnergyFull"}},
        {true, {{"isLocal", "true"}}, {"local EnergyFull"}},
        {true, {{"isLocal", "yes"}, {"notificationType", "7"}}, {"local EnergyFull"}},
        {true, {{"isLocal", "true"}, {"notificationType", "Energy"}}, {"local EnergyFull"}},
        {true, {{"id", "promo-7"}}, {"push 'promo-7'"}},
        {true, {}, {"push ''"}},
        {true, {{"notificationType", "0"}}, {"push ''"}},
    };
    auto push = Make();
    push.Initialize();
    for (const Case& c : cases) {
        // The double is shared by all cases, so reports left from one case would fail the next.
        analytics.reports.clear();
        analytics.threads.clear();
        sim.Inject({c.opened, c.data});
        Drain();
        std::string label;
        for (const auto& [key, value] : c.data)
            label += key + "=" + value + " ";
        EXPECT_EQ(analytics.reports, c.reports) << label << (c.opened ? "opened" : "not opened");
        // A report made directly on a delivering thread, bypassing the queue, would carry another
        // id.
        for (auto id : analytics.threads)
            EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST_F(PushNotificationTest, TheHandlerConnectsOncePerProcessHoweverOftenTheGameReloads) {
    auto push = Make();
    for (int session = 0; session < 5; ++session)
        push.Initialize();
    // Five calls leave 2 subscriptions, not 10; the single report below confirms it from the
    // outside.
    EXPECT_EQ(sim.Subscribers(), 2);
    EXPECT_FALSE(sim.TokenRegistrationOnInitEnabled());
    sim.Inject({true, {{"isLocal", "true"}}});
    Drain();
    EXPECT_EQ(analytics.reports, (std::vector<std::string>{"local EnergyFull"}));
}

TEST_F(PushNotificationTest, WithoutTheHubTheHandlerWaitsForADependencyResultThatFindsItAvailable) {
    hub.SetAvailable(false);
    auto push = Make();
    push.Initialize();
    EXPECT_EQ(sim.Subscribers(), 0);
    dependencies.Invoke(DependencyStatus::UnavilableMissing);
    EXPECT_EQ(sim.Subscribers(), 0);
    // An unfavourable result must leave the handler listening, or the later favourable one would
    // go unnoticed.
    EXPECT_EQ(dependencies.Count(), 1u);

    hub.SetAvailable(true);
    dependencies.Invoke(DependencyStatus::Available);
    EXPECT_TRUE(push.Connected());
    EXPECT_EQ(sim.Subscribers(), 2);
    // Once connected, the handler has left the event, so the repeated result below cannot
    // subscribe it again.
    EXPECT_EQ(dependencies.Count(), 0u);
    dependencies.Invoke(DependencyStatus::Available);
    EXPECT_EQ(sim.Subscribers(), 2);
}

TEST_F(PushNotificationTest, AfterDisposalNothingIsReportedNotEvenAMessageAlreadyOnItsWay) {
    auto push = Make();
    push.Initialize();
    sim.Inject({true, {{"id", "late"}}});
    // Only waits, without draining: the message's work is still queued when the handler is
    // disposed. The later drain runs it and must yield no report.
    sim.WaitIdle();
    push.Dispose();
    EXPECT_EQ(sim.Subscribers(), 0);
    sim.Inject({true, {{"id", "later"}}});
    Drain();
    EXPECT_TRUE(analytics.reports.empty());
}

TEST_F(PushNotificationTest, ATokenIsOnlyNotedAsReceived) {
    std::vector<std::string> lines;
    const int token =
        Engine::Debug::AddListener([&lines](const Engine::LogEntry& e) { lines.push_back(e.message); });
    auto push = Make();
    push.Initialize();
    sim.InjectToken("secret-token-123");
    Drain();
    // The listener holds a reference to the local `lines`, so it is removed before that goes out
    // of scope, and after the drain so that every line is caught.
    Engine::Debug::RemoveListener(token);
    bool noted = false;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("secret-token-123"), std::string::npos) << line;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        noted = noted || line.rfind("[Firebase Push] ", 0) == 0;
    }
    EXPECT_TRUE(noted);
}

TEST(NotificationDataTest, TheDataMapReadsBackWhatItWrites) {
    for (auto type : {LocalNotificationType::EnergyFull, LocalNotificationType::Invalid}) {
        for (bool isLocal : {true, false}) {
            const NotificationData data(isLocal, type);
            const NotificationData back = NotificationData::FromDictionary(data.ToDictionary());
            EXPECT_EQ(back.IsLocal(), isLocal);
            EXPECT_EQ(back.NotificationType(), type);
        }
    }
    // The flag and the kind are a bare boolean and number here, and EnergyFull is 0; renumbering
    // the enum would break this text.
    EXPECT_EQ(NotificationData(true, LocalNotificationType::EnergyFull).ToJson(),
              R"({"isLocal":true,"notificationType":0})");
}

}  // namespace
