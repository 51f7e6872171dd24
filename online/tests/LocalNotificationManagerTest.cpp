/*
 * Checks local reminders from the pause that schedules them to the entry in a simulated Android
 * tray. The fixture's pause listener calls ScheduleAll on the current manager, which asks its
 * registered sources for their delays and texts and passes them to a platform sender. The energy
 * model, the tray and the manager's platform side share one hand-set clock, so moving it is how
 * time passes. A test normally makes the energy model first and the manager second, because the
 * registered reminder refers to the model. Other cases cover the delay bounds and the scheduler
 * directly, or swap in a recording sender.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/energy/EnergyModel.h"
#include "economy/tests/FixedEnergySettings.h"
#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/ZoneGuard.h"
#include "foundation/core/Exceptions.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "online/notifications/AndroidGameNotificationsPlatform.h"
#include "online/notifications/EnergyRestoredNotification.h"
#include "online/notifications/LocalNotificationManager.h"
#include "online/notifications/LocalNotificationManagerSettings.h"
#include "online/notifications/LocalNotificationScheduler.h"
#include "online/notifications/NotificationUtils.h"
#include "online/notifications/PlatformNotificationManager.h"
#include "online/tests/FakePersistence.h"
#include "online/tests/NotificationTestSupport.h"
#include "platform/notifications/NotificationTraySim.h"
#include "settings/options/GameSettingsModel.h"

namespace {

using namespace std::chrono;
using Platform::Notifications::NotificationRecord;
using Platform::Notifications::NotificationTraySim;
using Platform::Notifications::TrayEntry;
using TimeSpan = ILocalNotifiable::TimeSpan;

class CountingPush final : public IPushNotificationManager {
public:
    // Counted so that a test can see that initialising the reminder manager initialises push
    // notifications exactly once.
    void Initialize() override { ++initializations; }
    int initializations = 0;
};

// The type is the same for all entries made here, so tests tell reminders apart by title.
LocalNotificationDatabaseEntry Entry(std::string title, std::string body, bool persistent) {
    LocalNotificationDatabaseEntry entry;
    entry.NotificationType = LocalNotificationType::EnergyFull;
    entry.Title = std::move(title);
    entry.Body = std::move(body);
    entry.Persistent = persistent;
    return entry;
}

NotificationRecord Record(std::string title, system_clock::time_point fireTime) {
    NotificationRecord record;
    record.Title = std::move(title);
    record.FireTime = fireTime;
    return record;
}

/// A source that wants a fixed delay and bounds it as the energy reminder does.
class FixedSource final : public ILocalNotifiable {
public:
    // The bounding reminder gets the energy model but no text database, because the texts come
    // from the entry given here.
    FixedSource(IEnergyModel& energy, TimeSpan wanted, LocalNotificationDatabaseEntry entry)
        : bounds(energy), wanted(wanted), entry(std::move(entry)) {}
    bool CanNotify() const override { return true; }
    TimeSpan GetNotificationTime(TimeSpan time, bool persistent) const override {
        return bounds.GetNotificationTime(time, persistent);
    }
    std::pair<LocalNotificationInfo, std::optional<LocalNotificationDatabaseEntry>> GetNotification()
        const override {
        // The entry's persistent flag goes into the bounds too, since it decides what becomes of a
        // delay that is already past.
        return {{GetNotificationTime(wanted, entry.Persistent), LocalNotificationType::EnergyFull}, entry};
    }

private:
    EnergyRestoredNotification bounds;
    TimeSpan wanted;
    LocalNotificationDatabaseEntry entry;
};

/// The platform's sends, as "delay badge title" lines.
class RecordingSender final : public IPlatformNotificationManager {
public:
    bool HasPermissions() const override { return true; }
    void Initialize() override {}
    void Send(LocalNotificationType, TimeSpan delay, const std::string& title, const std::string&,
              int badgeCount) override {
        // Whole seconds, badge, then title: a delay of 600 seconds with badge 2 and the title Late
        // gives "600s 2 Late". The type and the body are left out.
        sends.push_back(std::to_string(duration_cast<seconds>(delay).count()) + "s " +
                        std::to_string(badgeCount) + " " + title);
    }
    // Recorded in the same list as the sends, so a test also sees that the cancel came before
    // them.
    void CancelAll() override { sends.push_back("cancel"); }
    void Dispose() override {}
    std::vector<std::string> sends;
};

class LocalNotificationManagerTest : public ::testing::Test {
protected:
    // An empty concrete behaviour, there only so that a scene object can carry the coroutine
    // runner the energy model needs.
    class Host : public CoroutineRunnerBehaviour {};

    void SetUp() override {
        // The runtime is shared by the whole process, so it is reset here and again in TearDown to
        // keep scene objects from reaching the next test.
        Engine::Runtime::Reset();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        localization.table = {{"T1", "Energy full"}, {"B1", "Come back"}};
        logToken =
            Engine::Debug::AddListener([this](const Engine::LogEntry& e) { logs.push_back(e.message); });
        // The game context's pause step.
        pause.OnPause().Add([this](bool paused) {
            // The manager is looked up at each pause, as it is made after this listener is added
            // and may be replaced or reset during a test.
            if (paused && manager)
                manager->ScheduleAll();
        });
    }
    // The order matters: the manager's reminder refers to the energy model, and the model uses the
    // host, which belongs to the runtime. The log listener captures the fixture, so it must be
    // removed before the fixture goes.
    void TearDown() override {
        manager.reset();
        energy.reset();
        Engine::Debug::RemoveListener(logToken);
        Engine::Runtime::Reset();
    }

    /// The energy model over `held` of 10 (each missing point takes 300 s), initialised.
    EnergyModel& MakeEnergy(int held, int highestStage = 10) {
        // The last recharge is set to now, so no part of the first 300 seconds has passed. With 4
        // of 10 held, six points are missing and the bar is full after 6 × 300 = 1800 seconds.
        energyData.Energy = held;
        energyData.LastRechargeTime = clock.now;
        energy =
            std::make_unique<EnergyModel>(&energyData, energySettings, host, clock, analytics, highestStage);
        energy->Initialize();
        return *energy;
    }
    /// A manager over the tray, as the session builds it, with the game context's pause step; initialised,
    /// with the energy reminder registered.
    LocalNotificationManager& MakeManager(std::unique_ptr<IPlatformNotificationManager> sender = nullptr) {
        // With no sender given, reminders go through the real Android platform class into the
        // simulated tray.
        if (!sender)
            sender = std::make_unique<PlatformNotificationManager>(
                std::make_unique<AndroidGameNotificationsPlatform>(tray), pause, analytics, &clock);
        // The scheduler gets 900 seconds both as the shortest delay and as the gap between
        // reminders, with the hours 8 to 22 allowed.
        auto settings = std::make_shared<LocalNotificationManagerSettings>(
            900.0f, 900.0f, 8, 22, std::vector<std::shared_ptr<ILocalNotifiable>>{});
        auto scheduler = std::make_unique<LocalNotificationScheduler>(*settings);
        // A previous manager is destroyed only once the new one has been built, so both exist for
        // a moment. Initialize runs after that, with the old one gone.
        manager = std::make_unique<LocalNotificationManager>(
            options, std::move(sender), settings, std::move(scheduler), analytics, push, localization);
        manager->ResetNotifiables();
        if (energy)
            manager->RegisterNotifiable(std::make_unique<EnergyRestoredNotification>(*energy, &database));
        manager->Initialize();
        return *manager;
    }

    Testing::HandClock clock;
    Testing::PauseNotifier pause;
    EnergyTesting::FixedEnergySettings energySettings;
    Testing::TableLocalization localization;
    Testing::NotificationAnalytics analytics;
    Testing::FakePersistence persistence;
    // Built over persistence, which must therefore be declared before it.
    GameSettingsModel options{persistence};
    CountingPush push;
    LocalNotificationDatabase database{LocalNotificationSettings{{Entry("T1", "B1", true)}}};
    // The tray asks for the time through the lambda, so a change to clock.now counts at its next
    // look.
    NotificationTraySim tray{"", [this] { return clock.now; }};
    // Not owned here: the scene object holds it, and it is invalid after Runtime::Reset.
    Host* host = nullptr;
    EnergyData energyData;
    std::unique_ptr<EnergyModel> energy;
    std::unique_ptr<LocalNotificationManager> manager;
    std::vector<std::string> logs;
    int logToken = 0;
};

TEST_F(LocalNotificationManagerTest,
       APauseShortOfEnergyLeavesOneReminderDueWhenTheBarIsFullAlsoAfterASecondPause) {
    MakeEnergy(4);
    MakeManager();
    EXPECT_EQ(push.initializations, 1);
    ASSERT_EQ(tray.Channels().size(), 1u);
    const auto channel = tray.Channels()[0];
    EXPECT_EQ(channel.Id, "Reminders");
    EXPECT_EQ(channel.Name, "Reminders");
    EXPECT_EQ(channel.Description, "Game reminders");
    EXPECT_EQ(channel.Importance, 3);
    EXPECT_FALSE(channel.CanBypassDnd || channel.CanShowBadge || channel.EnableLights ||
                 channel.EnableVibration);
    EXPECT_EQ(channel.LockScreenVisibility, 0);

    // The second pass starts 60 seconds later and must again find a single entry with id 0, so the
    // new reminder replaces the old one. Its time is 1800 seconds from the second pause, not from
    // the first.
    for (int pass = 0; pass < 2; ++pass) {
        pause.Raise(true);
        const auto scheduled = tray.Scheduled();
        ASSERT_EQ(scheduled.size(), 1u) << "pass " << pass;
        EXPECT_EQ(scheduled[0].Id, 0);
        EXPECT_EQ(scheduled[0].Channel, "Reminders");
        // Six missing points of 300 s each.
        EXPECT_EQ(scheduled[0].Record.FireTime, clock.now + seconds(1800));
        EXPECT_EQ(scheduled[0].Record.Number, 1);
        EXPECT_EQ(scheduled[0].Record.Title, "Energy full");
        EXPECT_EQ(scheduled[0].Record.Text, "Come back");
        pause.Raise(false);
        clock.now += seconds(60);
    }
}

TEST_F(LocalNotificationManagerTest, FullOrInfiniteEnergyAtAPauseCancelsTheEarlierReminderAndSchedulesNone) {
    struct Case {
        const char* name;
        int held;
        int highestStage;
    };
    for (const Case& c : {Case{"full", 10, 10}, Case{"infinite", EnergyModel::INFINITE_ENERGY, 0}}) {
        // Planted anew in each round, so that an empty tray proves a cancel and not merely that
        // nothing was scheduled.
        tray.ScheduleWithId(Record("earlier", clock.now + hours(1)), "Reminders", 0);
        MakeEnergy(c.held, c.highestStage);
        MakeManager();
        pause.Raise(true);
        EXPECT_TRUE(tray.Scheduled().empty()) << c.name;
        // The reminder inside this manager refers to the energy model that the next round
        // replaces, so the manager has to go first.
        manager.reset();
    }
}

TEST_F(LocalNotificationManagerTest, AResumeClearsTheTrayOfShownRemindersAndLeavesTheScheduledOne) {
    MakeEnergy(4);
    MakeManager();
    pause.Raise(true);
    pause.Raise(false);
    ASSERT_EQ(tray.Scheduled().size(), 1u);

    // Moves the clock exactly to the reminder's time. FireDue then takes it from the scheduled
    // entries to the displayed ones.
    clock.now += seconds(1800);
    EXPECT_EQ(tray.FireDue(), 1);
    ASSERT_EQ(tray.Displayed().size(), 1u);
    // A resume without a pause before it, so no scheduling pass runs and the cleared tray is the
    // work of the resume alone.
    pause.Raise(false);
    EXPECT_TRUE(tray.Displayed().empty());
}

TEST_F(LocalNotificationManagerTest, TheOptionOffCancelsEverythingAtOnceAndOnWaitsForTheNextPause) {
    MakeEnergy(4);
    MakeManager();
    pause.Raise(true);
    // Due at once, so FireDue displays it. The tray then holds one scheduled and one displayed
    // entry, and switching the option off must remove both.
    tray.ScheduleWithId(Record("shown", clock.now), "Reminders", 9);
    tray.FireDue();
    ASSERT_EQ(tray.Scheduled().size(), 1u);
    ASSERT_EQ(tray.Displayed().size(), 1u);

    options.ToggleNotification(false);
    EXPECT_TRUE(tray.Scheduled().empty());
    EXPECT_TRUE(tray.Displayed().empty());
    EXPECT_TRUE(manager->Pending().empty());
    // With the option off, even a pause schedules nothing.
    pause.Raise(true);
    EXPECT_TRUE(tray.Scheduled().empty());

    options.ToggleNotification(true);
    EXPECT_TRUE(tray.Scheduled().empty());
    pause.Raise(true);
    EXPECT_EQ(tray.Scheduled().size(), 1u);
}

TEST_F(LocalNotificationManagerTest, APastDueReminderIsDroppedUnlessPersistentAndNoneIsDueLaterThanAYear) {
    struct Case {
        TimeSpan wanted;
        bool persistent;
        std::optional<TimeSpan> due;  // from now; none: nothing scheduled
    };
    const TimeSpan year = duration_cast<TimeSpan>(days(365));
    // A delay of -60 seconds is dropped, or becomes due now if persistent. Zero does not count as
    // past. 400 days is cut to 365 whether persistent or not, while 100 seconds stays as it is.
    const Case cases[] = {
        {-seconds(60), false, std::nullopt},
        {-seconds(60), true, TimeSpan::zero()},
        {TimeSpan::zero(), false, TimeSpan::zero()},
        {seconds(100), false, seconds(100)},
        {duration_cast<TimeSpan>(days(400)), false, year},
        {duration_cast<TimeSpan>(days(400)), true, year},
    };
    MakeEnergy(4);
    for (const Case& c : cases) {
        MakeManager();
        // MakeManager has registered the energy reminder, which would add an entry of its own;
        // clearing it leaves only the fixed source.
        manager->ResetNotifiables();
        manager->RegisterNotifiable(
            std::make_unique<FixedSource>(*energy, c.wanted, Entry("T1", "B1", c.persistent)));
        pause.Raise(true);
        const auto scheduled = tray.Scheduled();
        const auto label = std::to_string(duration_cast<seconds>(c.wanted).count()) +
                           "s persistent=" + std::to_string(c.persistent);
        if (!c.due) {
            EXPECT_TRUE(scheduled.empty()) << label;
            continue;
        }
        ASSERT_EQ(scheduled.size(), 1u) << label;
        EXPECT_EQ(scheduled[0].Record.FireTime, clock.now + *c.due) << label;
    }
}

TEST_F(LocalNotificationManagerTest, TheDelayBoundsClampOrOnlyCapTheSeconds) {
    const double year = 365.0 * 86400.0;
    struct Case {
        double seconds;
        double safe, safeMax;
    };
    // Below zero the two differ: -5 becomes 0 when clamped and stays -5 when only capped. Both cut
    // one second over a year back to the year.
    for (const Case& c :
         {Case{-5, 0, -5}, Case{0, 0, 0}, Case{42.5, 42.5, 42.5}, Case{year + 1, year, year}}) {
        EXPECT_DOUBLE_EQ(NotificationUtils::GetSafeTimeSpan(c.seconds), c.safe) << c.seconds;
        EXPECT_DOUBLE_EQ(NotificationUtils::GetSafeMaxTimeSpan(c.seconds), c.safeMax) << c.seconds;
        // The flag picks between the two: true clamps at both ends, false only caps. Without it
        // the clamp applies.
        EXPECT_DOUBLE_EQ(NotificationUtils::GetSafeTimeSpan(c.seconds, true), c.safe) << c.seconds;
        EXPECT_DOUBLE_EQ(NotificationUtils::GetSafeTimeSpan(c.seconds, false), c.safeMax) << c.seconds;
    }
}

TEST_F(LocalNotificationManagerTest,
       ALaunchFromAReminderIsReportedAtInitialisationAndAtEveryPauseAndResumeAfter) {
    NotificationRecord tapped = Record("Energy full", clock.now - seconds(30));
    tray.SetLaunchingNotification(TrayEntry{0, "Reminders", tapped});
    MakeEnergy(4);
    MakeManager();
    EXPECT_EQ(analytics.reports, (std::vector<std::string>{"local EnergyFull"}));
    // One report from initialisation plus one each for the pause and the resume makes three. The
    // manager built next adds the fourth.
    for (bool paused : {true, false})
        pause.Raise(paused);
    EXPECT_EQ(analytics.reports, std::vector<std::string>(3, "local EnergyFull"))
        << "the platform still names the notification that opened the game";
    MakeManager();  // the reloaded game's manager
    EXPECT_EQ(analytics.reports.size(), 4u);

    // A start that no notification opened reports nothing.
    tray.SetLaunchingNotification(std::nullopt);
    analytics.reports.clear();
    MakeManager();
    pause.Raise(true);
    EXPECT_TRUE(analytics.reports.empty());
}

class ThrowingLocalization final : public Quorvane::ILocalizationProvider {
public:
    std::string GetTranslation(const std::string& term, bool, int, bool, bool, const Engine::GameObject*,
                               const std::string&) const override {
        // Only this term fails. Any other comes back as it is, so the recorded titles equal the
        // entries' titles.
        if (term == "Bad")
            throw Quorvane::InvalidOperationException("no table");
        return term;
    }
};

TEST_F(LocalNotificationManagerTest,
       RemindersGoOutEarliestFirstWithBadgesInOrderAndOneFailingSourceSkipsOnlyItself) {
    MakeEnergy(4);
    auto owned = std::make_unique<RecordingSender>();
    // Taken before the sender is moved into the manager, which owns it from then on. The reference
    // holds as long as reminders lives, here to the end of the test.
    RecordingSender& sender = *owned;
    ThrowingLocalization throwing;
    auto settings = std::make_shared<LocalNotificationManagerSettings>(
        900.0f, 900.0f, 8, 22, std::vector<std::shared_ptr<ILocalNotifiable>>{});
    LocalNotificationManager reminders(options, std::move(owned), settings,
                                       std::make_unique<LocalNotificationScheduler>(*settings), analytics,
                                       push, throwing);
    // Registered in an order that differs from the due times, so the expected result can only come
    // from sorting. The failing source shares its 60 seconds with Soon and is registered before
    // it.
    reminders.RegisterNotifiable(
        std::make_unique<FixedSource>(*energy, seconds(600), Entry("Late", "b", false)));
    reminders.RegisterNotifiable(
        std::make_unique<FixedSource>(*energy, seconds(60), Entry("Bad", "b", false)));
    reminders.RegisterNotifiable(
        std::make_unique<FixedSource>(*energy, seconds(60), Entry("Soon", "b", false)));
    reminders.ScheduleAll();
    // The failing source uses up no badge: Soon gets 1 and Late gets 2.
    EXPECT_EQ(sender.sends, (std::vector<std::string>{"cancel", "60s 1 Soon", "600s 2 Late"}));
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Error while scheduling EnergyFull notification."),
              logs.end());
}

TEST_F(LocalNotificationManagerTest,
       TextsWithoutAnEnergyEntryEndThePassWithNothingScheduledAndNoErrorEscapes) {
    MakeEnergy(4);
    // The fixture's database is overwritten in place with one that has no entries, so the energy
    // reminder finds no text to choose.
    database = LocalNotificationDatabase{LocalNotificationSettings{}};
    MakeManager();
    // Planted before the pause, so the empty tray shows that the earlier reminder was cancelled
    // even though the pass then failed.
    tray.ScheduleWithId(Record("earlier", clock.now + hours(1)), "Reminders", 0);
    EXPECT_NO_THROW(pause.Raise(true));
    EXPECT_TRUE(tray.Scheduled().empty());
    EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                           [](const std::string& line) {
                               // Searched for as part of a line, since the logged text may hold
                               // more than this message.
                               return line.find("Collection needs at least one entry to call Random()") !=
                                      std::string::npos;
                           }),
              logs.end());
}

TEST(LocalNotificationSchedulerTest, RemindersKeepOutOfTheNightAndAnIntervalApart) {
    // The zone is fixed so that the hours 8 and 22 mean the same on every machine.
    Testing::ZoneGuard zone("UTC");
    LocalNotificationManagerSettings settings(900.0f, 900.0f, 8, 22, {});
    LocalNotificationScheduler scheduler(settings);
    const auto today = sys_days{year{2026} / 3 / 1};
    struct Case {
        const char* name;
        hours nowHour;
        TimeSpan wanted;
        std::vector<TimeSpan> scheduled;
        TimeSpan expected;
    };
    // Delays count from nowHour. With a reminder at 2 h + 600 s, one wanted at 2 h is too close
    // and moves 900 seconds past it, to 2 h + 1500 s. In the chain, 2 h moves to 2 h + 900 s,
    // which is only 800 seconds before the next, so it moves again to 2 h + 1700 s + 900 s = 2 h +
    // 2600 s.
    const std::vector<Case> cases = {
        {"inside the hours", hours(10), hours(2), {}, hours(2)},
        {"below the minimum", hours(10), seconds(60), {}, seconds(900)},
        {"after the end hour", hours(20), hours(3), {}, hours(12)},   // 23:00 → 08:00 the next day
        {"before the start hour", hours(2), hours(1), {}, hours(6)},  // 03:00 → 08:00 the same day
        {"one too close", hours(10), hours(2), {hours(2) + seconds(600)}, hours(2) + seconds(1500)},
        {"a chain of close ones",
         hours(10),
         hours(2),
         {hours(2), hours(2) + seconds(1700)},
         hours(2) + seconds(2600)},
        {"one far enough", hours(10), hours(2), {hours(3)}, hours(2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scheduler.GetNextAvailableTime(c.wanted, today + c.nowHour, c.scheduled), c.expected)
            << c.name;
    }
}

}  // namespace
