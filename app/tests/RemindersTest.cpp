#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "app/tests/AppProcessTest.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/FrameCapture.h"
#include "online/LocalNotificationsPopup.h"
#include "platform/notifications/NotificationTraySim.h"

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
    static bool ReloadAndWait() {
        int reloads = 0;
        auto token = ApplicationSession::OnReload().Add([&] { ++reloads; });
        ApplicationSession::Reload();
        const bool reloaded = StepUntil([&] { return reloads == 1; }, 200);
        ApplicationSession::OnReload().Remove(token);
        return reloaded && StepUntil(Loaded, 2000);
    }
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
        if (!shot)
            return 0;
        double sum = 0;
        for (int y = 0; y < shot.height; y += 4)
            for (int x = 0; x < shot.width; x += 4)
                for (int c : shot.At(x, y))
                    sum += c;
        return sum / (3.0 * (shot.width / 4) * (shot.height / 4));
    }
    static std::vector<std::string> FirebaseEvents() {
        return ApplicationSession::AnalyticsSinks().Firebase->CapturedNames();
    }

    std::unique_ptr<Engine::ScriptedInput> player;
};

TEST_F(RemindersTest, APauseShortOfEnergyWritesOneReminderToTheTrayAlsoAfterAReloadWithOnePushSubscription) {
    Launch();
    for (int session = 0; session < 2; ++session) {
        IEnergyModel& energy = *GameSession::Current()->EnergyModel();
        energy.Consume(energy.CurrentEnergy() - 2);
        Engine::Application::SetPaused(true);
        Engine::Application::SetPaused(false);
        const auto tray = nlohmann::json::parse(
            Testing::ReadFile(dataDir / Platform::Notifications::NotificationTraySim::TrayFileName));
        ASSERT_EQ(tray["scheduled"].size(), 1u) << "session " << session;
        EXPECT_EQ(tray["scheduled"][0]["channel"], "Reminders");
        EXPECT_EQ(tray["scheduled"][0]["id"], 0);
        EXPECT_EQ(tray["scheduled"][0]["number"], 1);
        EXPECT_FALSE(tray["scheduled"][0]["title"].get<std::string>().empty());
        auto* hub = dynamic_cast<FirebaseManager*>(ApplicationSession::Firebase());
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->Messaging().Subscribers(), 2) << "session " << session;
        if (session == 0) {
            ASSERT_TRUE(ReloadAndWait());
        }
    }
}

TEST_F(RemindersTest, WithRemindersOffAStageShortOfEnergyOpensTheOptInOnTheSagaMapsTriggerAndYesTurnsThemOn) {
    Launch();
    GameSession* session = GameSession::Current();
    ApplicationSession::Settings()->ToggleNotification(false);
    IEnergyModel& energy = *session->EnergyModel();
    energy.Consume(energy.CurrentEnergy() - 2);
    LocalNotificationsPopup& popup = session->UIManager()->PersistentUIView()->LocalNotificationsPopup();
    Frames(60);
    const double before = Brightness();

    // What the stage end and the saga map's animations do once they are built.
    session->StageManager()->OnStageFinished().Invoke();
    session->PopupManager()->TriggerPopups();
    Frames(30);
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_LT(Brightness(), before * 0.8) << "the popup's backdrop is not drawn";

    Tap("YesButton");
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(ApplicationSession::Settings()->IsNotificationActive());
    const auto events = FirebaseEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "local_notifications_popup_confirm"), events.end());

    // Not offered again in this game session.
    ApplicationSession::Settings()->ToggleNotification(false);
    session->StageManager()->OnStageFinished().Invoke();
    session->PopupManager()->TriggerPopups();
    Frames(10);
    EXPECT_FALSE(popup.IsOpen());
}

}  // namespace
