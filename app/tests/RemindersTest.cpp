/*
 * Plays the energy reminders on a running game: a pause short of energy schedules a notification
 * in the simulated tray, and a stage that ends short of energy opens the popup that turns
 * reminders back on. Each test begins with Launch, which waits for the load and moves the energy
 * past its infinite phase. The tests then drive the energy model, the stages or the tray directly
 * and step frames. They read the outcome from the tray and its JSON file, the popup, the frame's
 * brightness and the captured analytics events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/FrameCapture.h"
#include "online/notifications/LocalNotificationsPopup.h"
#include "platform/notifications/NotificationTraySim.h"
#include "tests/e2e/bot/AppProcessTest.h"

namespace {

class RemindersTest : public AppProcessTest {
protected:
    void Launch() {
        StartProcess();
        ASSERT_TRUE(StepUntil(Loaded, 2000));
        // Past the first stages' infinite energy.
        GameSession::Current()->EnergyModel()->CheckForInfiniteEnergy(1000);
    }
    static void Frames(int count) {
        StepUntil([] { return false; }, count);
    }
    // Subscribes before asking for the reload, so an event raised during the call itself is
    // counted too. The handler refers to a local counter and is therefore removed before
    // returning. True means that the reload happened and the new session finished loading.
    static bool ReloadAndWait() {
        int reloads = 0;
        auto token = ApplicationSession::OnReload().Add([&] { ++reloads; });
        ApplicationSession::Reload();
        const bool reloaded = StepUntil([&] { return reloads == 1; }, 200);
        ApplicationSession::OnReload().Remove(token);
        return reloaded && StepUntil(Loaded, 2000);
    }
    // Writes a script of one tap for the coming frame: at frame 100 it says "frame":101. The name
    // goes into the JSON unescaped, so it must not contain quotes or backslashes. Ten frames let
    // the tap and its effects play out.
    void Tap(const std::string& target) {
        player = Engine::ScriptedInput::Parse(R"([{"type":"tap","frame":)" +
                                                  std::to_string(Engine::Time::frameCount() + 1) +
                                                  R"(,"target":")" + target + R"("}])",
                                              "reminders-input.json");
        player->Attach();
        Frames(10);
    }
    /// The mean brightness of a frame, 0 to 255.
    double Brightness() {
        const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
        EXPECT_TRUE(shot);
        // EXPECT_TRUE records the failure but does not leave the function, so an empty frame needs
        // its own way out before its size is used as a divisor.
        if (!shot)
            return 0;
        double sum = 0;
        for (int y = 0; y < shot.height; y += 4)
            for (int x = 0; x < shot.width; x += 4)
                for (int c : shot.At(x, y))
                    sum += c;
        // Only every fourth pixel in each direction is read, with three channels each. A frame of
        // 1080 by 1920 gives 270 * 480 samples, so the sum is divided by 388800.
        return sum / (3.0 * (shot.width / 4) * (shot.height / 4));
    }
    static std::vector<std::string> FirebaseEvents() {
        return ApplicationSession::AnalyticsSinks().Firebase->CapturedNames();
    }

    // Owns the attached script while frames are stepped. A further Tap replaces it.
    std::unique_ptr<Engine::ScriptedInput> player;
};

TEST_F(RemindersTest, APauseShortOfEnergyWritesOneReminderToTheTrayAlsoAfterAReloadWithOnePushSubscription) {
    Launch();
    for (int session = 0; session < 2; ++session) {
        // Fetched in each round, because the reload between the rounds replaces the game session
        // and its energy model.
        IEnergyModel& energy = *GameSession::Current()->EnergyModel();
        energy.Consume(energy.CurrentEnergy() - 2);
        Engine::Application::SetPaused(true);
        Engine::Application::SetPaused(false);
        const auto tray = nlohmann::json::parse(
            Testing::ReadFile(dataDir / Platform::Notifications::NotificationTraySim::TrayFileName));
        // The count is the point of the second round: a reminder added beside the one from before
        // the reload would make it 2.
        ASSERT_EQ(tray["scheduled"].size(), 1u) << "session " << session;
        EXPECT_EQ(tray["scheduled"][0]["channel"], "Reminders");
        EXPECT_EQ(tray["scheduled"][0]["id"], 0);
        EXPECT_EQ(tray["scheduled"][0]["number"], 1);
        EXPECT_FALSE(tray["scheduled"][0]["title"].get<std::string>().empty());
        auto* hub = dynamic_cast<FirebaseManager*>(ApplicationSession::Firebase());
        ASSERT_NE(hub, nullptr);
        // The same number in both rounds shows that the reload leaves no additional subscriber
        // behind.
        EXPECT_EQ(hub->Messaging().Subscribers(), 2) << "session " << session;
        if (session == 0) {
            ASSERT_TRUE(ReloadAndWait());
        }
    }
}

TEST_F(RemindersTest, WithRemindersOffAStageEndingShortOfEnergyOpensTheOptInOnTheSagaMapAndYesTurnsThemOn) {
    Launch();
    GameSession* session = GameSession::Current();
    ApplicationSession::Settings()->ToggleNotification(false);
    IEnergyModel& energy = *session->EnergyModel();
    IStageManagerModel& stages = *session->StageManager();
    // Enough for one start, which leaves less than the popup asks for.
    energy.Consume(energy.CurrentEnergy() - 8);
    LocalNotificationsPopup& popup = session->UIManager()->PersistentUIView()->LocalNotificationsPopup();
    // Lets the opening picture settle before its brightness is taken as the baseline.
    Frames(60);
    const double before = Brightness();

    // Nobody taps: the first stage is lost, and its results lead back to the saga map.
    int finished = 0;
    int sagaOpenings = 0;
    stages.OnStageFinished().Add([&] { ++finished; });
    stages.OnOpenSagaMap().Add([&] { ++sagaOpenings; });
    stages.TryStartStage();
    ASSERT_TRUE(stages.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 60 * 100));
    // Of the 8 units left above, the start took 5.
    EXPECT_EQ(energy.CurrentEnergy(), 3);
    EXPECT_FALSE(popup.IsOpen()) << "the saga map opens first";
    ASSERT_TRUE(StepUntil([&] { return popup.IsOpen(); }, 60 * 5));
    EXPECT_EQ(sagaOpenings, 1);
    Frames(30);
    // The backdrop has to darken the picture by more than a fifth: from a baseline of 150 to below
    // 120.
    EXPECT_LT(Brightness(), before * 0.8) << "the popup's backdrop is not drawn";

    Tap("YesButton");
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(ApplicationSession::Settings()->IsNotificationActive());
    const auto events = FirebaseEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "local_notifications_popup_confirm"), 1);

    // Not offered again in this game session.
    ApplicationSession::Settings()->ToggleNotification(false);
    // Raises the finish event by hand instead of playing a second stage, then asks for the popups
    // directly. With reminders off again, a popup that kept no memory of its first offer could
    // come back here.
    session->StageManager()->OnStageFinished().Invoke();
    session->PopupManager()->TriggerPopups();
    Frames(10);
    EXPECT_FALSE(popup.IsOpen());
}

// The device shows what falls due while the game runs: the tray's step runs every frame.
TEST_F(RemindersTest, ANotificationFallingDueWhileTheGameRunsIsShownOnTheNextFrame) {
    Launch();
    auto& tray = Platform::Notifications::NotificationTraySim::Device();
    Platform::Notifications::NotificationRecord due;
    due.Title = "due";
    // Already due when the tray's next step compares it with the clock, so a single frame is
    // enough.
    due.FireTime = tray.Now();
    Platform::Notifications::NotificationRecord later = due;
    later.Title = "later";
    later.FireTime = tray.Now() + std::chrono::hours(1);
    const int dueId = tray.Schedule(due, "Reminders");
    const int laterId = tray.Schedule(later, "Reminders");
    Frames(1);
    ASSERT_EQ(tray.Displayed().size(), 1u);
    EXPECT_EQ(tray.Displayed()[0].Id, dueId);
    ASSERT_EQ(tray.Scheduled().size(), 1u);
    EXPECT_EQ(tray.Scheduled()[0].Id, laterId);
    // The file has to follow the step as well, not just the lists in memory.
    const auto file = nlohmann::json::parse(
        Testing::ReadFile(dataDir / Platform::Notifications::NotificationTraySim::TrayFileName));
    EXPECT_EQ(file["displayed"].size(), 1u);
    EXPECT_EQ(file["scheduled"].size(), 1u);
}

}  // namespace
