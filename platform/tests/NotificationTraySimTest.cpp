/*
 * Checks a simulated notification tray that keeps its state in files and takes the time from a
 * clock passed to it. A record is scheduled, FireDue moves it to the displayed list once the clock
 * reaches its time, and a tap takes it off and makes it the launching notification. The fixture
 * gives each test its own folder and a time that moves when the test moves it. Constructing a
 * second tray on the same folder plays the part of a game restart. Damaged files, numbers out of
 * range and fire times beyond the clock are written to disk before the tray is constructed,
 * because it reads them then.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "platform/notifications/NotificationTraySim.h"

namespace {

using namespace std::chrono;
using Platform::Notifications::NotificationRecord;
using Platform::Notifications::NotificationTraySim;
using Platform::Notifications::TrayEntry;

class NotificationTraySimTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current clock tick goes into the name so that runs and tests do not share a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("tray-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The lambda reads the member through this, so adding to now moves the time for trays that
    // already exist. Such trays must not outlive the fixture.
    NotificationTraySim::Clock Clock() {
        return [this] { return now; };
    }
    // The fire time is fixed when this is called; moving now afterwards brings the entry closer
    // instead of shifting it along.
    NotificationRecord DueIn(seconds delay, const std::string& title = "t") {
        NotificationRecord record;
        record.Title = title;
        record.FireTime = now + delay;
        return record;
    }
    // Keeps the order of the entries, so comparing the result also checks how the tray orders
    // them.
    static std::vector<int> Ids(const std::vector<TrayEntry>& entries) {
        std::vector<int> ids;
        for (const auto& e : entries)
            ids.push_back(e.Id);
        return ids;
    }

    std::filesystem::path folder;
    // A fixed start of 2026-03-01 09:00 UTC. The test of fire times writes this same moment as
    // text and counts on the match.
    system_clock::time_point now = sys_days{year{2026} / 3 / 1} + hours{9};
};

TEST_F(NotificationTraySimTest, TheDevicesTrayFollowsTheDataFolderUnlessOneIsInstalled) {
    // The device's tray is shared by the whole process, so a tray installed earlier is taken out
    // first.
    NotificationTraySim::SetDevice(nullptr);
    Engine::Application::SetPersistentDataPath(folder / "a");
    NotificationTraySim& first = NotificationTraySim::Device();
    // The device's tray runs by the wall clock: an entry far ahead of it stays scheduled.
    NotificationRecord later;
    later.FireTime = system_clock::now() + hours(24 * 365);
    const int id = first.Schedule(later, "Reminders");
    // The same address proves that the tray is kept between calls and not built again.
    EXPECT_EQ(&NotificationTraySim::Device(), &first);
    // The same folder set again keeps the tray.
    Engine::Application::SetPersistentDataPath(folder / "a");
    EXPECT_EQ(&NotificationTraySim::Device(), &first);
    // Another folder: another device's tray; back in the first folder the tray is read from it again.
    Engine::Application::SetPersistentDataPath(folder / "b");
    EXPECT_TRUE(NotificationTraySim::Device().Scheduled().empty());
    Engine::Application::SetPersistentDataPath(folder / "a");
    // The id is the one handed out before the switch, so the schedule went to disk and came back
    // with its ids intact.
    EXPECT_EQ(Ids(NotificationTraySim::Device().Scheduled()), (std::vector<int>{id}));
    // An installed tray is the device's from the next call on, and only until it is taken out.
    NotificationTraySim installed(folder / "installed", Clock());
    // The tray is a local object passed by address, so it has to be taken out again before this
    // test ends.
    NotificationTraySim::SetDevice(&installed);
    EXPECT_EQ(&NotificationTraySim::Device(), &installed);
    EXPECT_EQ(&NotificationTraySim::Device(), &installed);
    NotificationTraySim::SetDevice(nullptr);
    EXPECT_NE(&NotificationTraySim::Device(), &installed);
    // Taking the tray out a second time changes nothing.
    NotificationTraySim::SetDevice(nullptr);
    // The data path is process-wide and points into a folder that TearDown deletes, so it is
    // cleared for later tests.
    Engine::Application::SetPersistentDataPath({});
}

TEST_F(NotificationTraySimTest, TheClockMovesDueEntriesToTheTrayAndRaisesOneReceivedCallbackEach) {
    NotificationTraySim tray(folder, Clock());
    std::vector<int> received;
    tray.OnNotificationReceived().Add([&](const TrayEntry& e) { received.push_back(e.Id); });
    // Zero is a valid id when the caller picks it, while an id handed out by Schedule is expected
    // not to be zero.
    tray.ScheduleWithId(DueIn(seconds(60)), "Reminders", 0);
    const int later = tray.Schedule(DueIn(seconds(600)), "Reminders");
    EXPECT_NE(later, 0);

    EXPECT_EQ(tray.FireDue(), 0);
    now += seconds(60);
    // An entry is due at the very moment of its fire time, not just after it: 60 seconds were
    // asked for and exactly 60 have passed.
    EXPECT_EQ(tray.FireDue(), 1);
    EXPECT_EQ(received, (std::vector<int>{0}));
    EXPECT_EQ(Ids(tray.Displayed()), (std::vector<int>{0}));
    EXPECT_EQ(Ids(tray.Scheduled()), (std::vector<int>{later}));

    // An explicit id replaces whatever carries it, scheduled or displayed.
    tray.ScheduleWithId(DueIn(seconds(30)), "Reminders", 0);
    // Entry 0 was on display. Scheduling the same id again takes it off the tray and puts it back
    // among the waiting ones.
    EXPECT_TRUE(tray.Displayed().empty());
    EXPECT_EQ(Ids(tray.Scheduled()), (std::vector<int>{0, later}));

    tray.DismissAllDisplayed();
    tray.CancelAll();
    EXPECT_TRUE(tray.Scheduled().empty());
    EXPECT_TRUE(tray.Displayed().empty());
}

// FireDue runs every frame and skips its work until the earliest entry is due: every change to the
// schedule moves that moment.
TEST_F(NotificationTraySimTest, EachScheduleChangeMovesWhenTheNextEntryFallsDue) {
    NotificationTraySim tray(folder, Clock());
    const int late = tray.Schedule(DueIn(seconds(600)), "Reminders");
    // This call finds nothing due and leaves the tray waiting for the entry at 600 seconds, so the
    // earlier one added next has to bring that moment forward.
    EXPECT_EQ(tray.FireDue(), 0);
    // An earlier entry scheduled after a later one is shown at its own time.
    const int early = tray.Schedule(DueIn(seconds(30)), "Reminders");
    now += seconds(30);
    EXPECT_EQ(tray.FireDue(), 1);
    EXPECT_EQ(Ids(tray.Displayed()), (std::vector<int>{early}));
    // Moved later, the entry is not shown at its old time; cancelled, not at all.
    tray.ScheduleWithId(DueIn(seconds(900)), "Reminders", late);
    now += seconds(600);
    EXPECT_EQ(tray.FireDue(), 0);
    tray.Cancel(late);
    // Now at 1530 seconds, well past 930, so only the cancellation can explain that nothing is
    // shown.
    now += seconds(900);
    EXPECT_EQ(tray.FireDue(), 0);
    // An entry without a time is shown at once.
    NotificationRecord untimed;
    untimed.Title = "now";
    const int immediate = tray.Schedule(untimed, "Reminders");
    EXPECT_EQ(tray.FireDue(), 1);
    // The entry shown earlier stays on display, and the new one is listed after it.
    EXPECT_EQ(Ids(tray.Displayed()), (std::vector<int>{early, immediate}));
}

TEST_F(NotificationTraySimTest, ARestartFindsTheTrayAndShowsWhatFellDueWhileTheGameWasClosed) {
    {
        NotificationTraySim tray(folder, Clock());
        Platform::Notifications::NotificationChannel channel;
        channel.Id = "Reminders";
        channel.Description = "Game reminders";
        tray.RegisterChannel(channel);
        // Due one hour after the start, the other after 48. The restart comes at two hours, so
        // exactly one of them has fallen due.
        tray.ScheduleWithId(DueIn(seconds(3600), "soon"), "Reminders", 0);
        tray.Schedule(DueIn(hours(48), "later"), "Reminders");
    }
    // The first tray is gone here, so whatever the second one knows must come from this file.
    ASSERT_TRUE(std::filesystem::exists(folder / NotificationTraySim::TrayFileName));
    now += hours(2);
    // FireDue is not called in this part: the constructor itself moves overdue entries to the
    // tray.
    NotificationTraySim tray(folder, Clock());
    ASSERT_EQ(tray.Channels().size(), 1u);
    EXPECT_EQ(tray.Channels()[0].Description, "Game reminders");
    ASSERT_EQ(tray.Displayed().size(), 1u);
    EXPECT_EQ(tray.Displayed()[0].Record.Title, "soon");
    // The record keeps the time it was meant for, one hour before the restart, instead of the time
    // it was actually shown.
    EXPECT_EQ(tray.Displayed()[0].Record.FireTime, now - hours(1));
    ASSERT_EQ(tray.Scheduled().size(), 1u);
    EXPECT_EQ(tray.Scheduled()[0].Record.Title, "later");
}

TEST_F(NotificationTraySimTest, TheLaunchingNotificationComesFromATapTheScriptOrTheTestApi) {
    {
        // The inner block closes the stream, so the text is on disk before the tray looks for its
        // script.
        std::ofstream script(folder / NotificationTraySim::ScriptFileName);
        script << R"({"launchedFrom": {"id": 0, "channel": "Reminders", "title": "Full!"}})";
    }
    NotificationTraySim tray(folder, Clock());
    ASSERT_TRUE(tray.LaunchingNotification().has_value());
    EXPECT_EQ(tray.LaunchingNotification()->Record.Title, "Full!");

    // A delay of zero makes the entry due at once, but FireDue still has to run, because a tap
    // works on displayed entries.
    tray.ScheduleWithId(DueIn(seconds(0), "tapped"), "Reminders", 4);
    tray.FireDue();
    // No displayed entry has id 5, so the tap is refused.
    EXPECT_FALSE(tray.Tap(5));
    EXPECT_TRUE(tray.Tap(4));
    EXPECT_TRUE(tray.Displayed().empty());
    // The tap replaces the launching notification that the script had set.
    EXPECT_EQ(tray.LaunchingNotification()->Record.Title, "tapped");

    tray.SetLaunchingNotification(std::nullopt);
    EXPECT_FALSE(tray.LaunchingNotification().has_value());
}

TEST_F(NotificationTraySimTest, ADamagedTrayFileIsKeptAsideAndTheTrayStartsEmpty) {
    // The tray file lies in a subfolder that does not exist until a tray makes it, so the test
    // creates it by hand.
    std::filesystem::create_directories((folder / NotificationTraySim::TrayFileName).parent_path());
    {
        std::ofstream damaged(folder / NotificationTraySim::TrayFileName);
        damaged << "{\"scheduled\": [";
    }
    NotificationTraySim tray(folder, Clock());
    EXPECT_TRUE(tray.Scheduled().empty());
    int kept = 0;
    // The name of the kept copy has a varying end, so files are counted by the fixed start of
    // their name.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "notifications"))
        kept += entry.path().filename().string().find("tray.json.broken-") == 0 ? 1 : 0;
    EXPECT_EQ(kept, 1);
}

// One bad number discards the whole tray, good parts included: the third case has a usable channel
// id and still ends with no channels. 4294967297 is 2^32 + 1, which would come out as id 1 if cut
// to 32 bits.
TEST_F(NotificationTraySimTest, ANumberNoFieldHoldsMakesTheTrayDamagedAndTheScriptIgnored) {
    // Each would be a conversion out of range (undefined, or a wrapped id) if read bare.
    const std::vector<std::string> trays = {
        R"({"nextId": 1e300})",
        R"({"channels": [{"id": "Reminders", "importance": 5.5e54}]})",
        R"({"channels": [{"id": "Reminders", "vibrationPattern": [100, 1e300]}]})",
        R"({"scheduled": [{"id": 4294967297, "channel": "Reminders", "title": "t"}]})",
        R"({"displayed": [{"id": 1, "channel": "Reminders", "number": 4294967297}]})",
    };
    const auto file = folder / NotificationTraySim::TrayFileName;
    for (const auto& text : trays) {
        // Clears the copy kept in the round before, so that the count below can be exactly one.
        std::filesystem::remove_all(folder / "notifications");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        NotificationTraySim tray(folder, Clock());
        EXPECT_TRUE(tray.Channels().empty() && tray.Scheduled().empty() && tray.Displayed().empty()) << text;
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            kept += entry.path().filename().string().find("tray.json.broken-") == 0 ? 1 : 0;
        EXPECT_EQ(kept, 1) << text;
    }
    // Without a tray file the next tray starts clean, and the result depends on the script alone.
    std::filesystem::remove_all(folder / "notifications");
    std::ofstream(folder / NotificationTraySim::ScriptFileName) << R"({"launchedFrom": {"id": 3.3e59}})";
    EXPECT_FALSE(NotificationTraySim(folder, Clock()).LaunchingNotification().has_value());
}

TEST_F(NotificationTraySimTest, AFireTimeBeyondTheClockIsItsNearestEnd) {
    // Tells whether the entry should be on display as soon as the tray is constructed.
    struct Case {
        const char* fireTime;
        bool due;
    };
    // The clock holds about 1678 to 2262: a reminder for the year 9999 stays in the future, one for 1200
    // is long due.
    const std::vector<Case> cases = {
        {"9999-01-01T00:00:00.000Z", false}, {"300000000-01-01T00:00:00Z", false},
        {"1200-01-01T00:00:00Z", true},      {"2026-03-01T09:00:00.000Z", true},
        {"2027-03-01T09:00:00.000Z", false}, {"-2147483648-01-01T00:00:00Z", true}};
    const auto file = folder / NotificationTraySim::TrayFileName;
    for (const auto& c : cases) {
        std::filesystem::create_directories(file.parent_path());
        // Opening the stream truncates the file, so nothing from the previous round is left in it.
        std::ofstream(file)
            << R"({"scheduled": [{"id": 1, "channel": "Reminders", "title": "t", "fireTime": ")" << c.fireTime
            << R"("}]})";
        NotificationTraySim tray(folder, Clock());
        // The entry must be in exactly one of the two lists, so a time that cannot be held neither
        // loses it nor damages the tray. 2026-03-01T09:00 equals the test's clock and counts as
        // due.
        EXPECT_EQ(tray.Displayed().size(), c.due ? 1u : 0u) << c.fireTime;
        EXPECT_EQ(tray.Scheduled().size(), c.due ? 0u : 1u) << c.fireTime;
    }
}

}  // namespace
