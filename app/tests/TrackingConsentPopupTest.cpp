/*
 * Starts the game as a whole process and follows the tracking pre-prompt through one full pass.
 * The test raises the model's popup event by hand, checks the view that appears, taps its button
 * and then reads what the authorization, audio and analytics journals recorded. The steps depend
 * on their order: the picture without the popup has to be taken and the audio journal emptied
 * before the event is raised, because later checks compare against both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "engine/audio/AudioJournal.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetization/consent/AppTrackingTransparencyView.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "tests/e2e/bot/AppProcessTest.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseableUIManager.h"

namespace {

int Count(const std::vector<std::string>& items, const std::string& item) {
    return static_cast<int>(std::count(items.begin(), items.end(), item));
}

/// The game as the executable starts it: with its localisation package, in English.
class TrackingConsentPopupTest : public AppProcessTest {
protected:
    void SetUp() override {
        AppProcessTest::SetUp();
        // The lookup ignores the name it is asked for and gives British English each time, so the
        // English text compared below does not hang on the language of the machine running the
        // test.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return "en_GB.UTF-8"; }));
    }
    // The package is removed after the base class has torn down, so it is still installed while
    // that runs.
    void TearDown() override {
        AppProcessTest::TearDown();
        Platform::LocalizationPackage::Install(nullptr);
    }
};

TEST_F(TrackingConsentPopupTest, ThePrePromptIsDrawnOverTheGameAndItsButtonStartsTheSystemsRequest) {
    StartProcess();
    ASSERT_TRUE(StepUntil(Loaded, 2000));
    // The condition is never true, so this uses up its whole limit of 60 and serves as a plain
    // wait; the result is therefore not asserted.
    StepUntil([] { return false; }, 60);  // the black fade lifts off the HUD
    auto* manager = ApplicationSession::AppTrackingTransparency();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Controller(), nullptr);
    EXPECT_TRUE(manager->Model().IsConsentDefined());
    // This has to come before the first use of Value() below, since it checks that starting the
    // game did not already make the view.
    ASSERT_FALSE(manager->View()->IsValueCreated());  // never made unless asked for
    const Testing::Frame before = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(before);

    std::vector<bool> answers;
    manager->Model().OnPermissionStatusChanged().Add([&](bool permitted) { answers.push_back(permitted); });
    // Clips played during start-up would otherwise be counted with the popup's own.
    Engine::AudioJournal::Clear();
    manager->Model().OnPopupShow().Invoke();  // what the model raises when its settings want the pre-prompt
    StepUntil([] { return false; }, 2);

    auto& popup = static_cast<AppTrackingTransparencyView&>(manager->View()->Value());
    EXPECT_EQ(popup.GetTransform()->Parent(),
              GameSession::Current()->UIManager()->PersistentUIView()->PopupsContainer());
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(GameSession::Current()->UIManager()->CloseableManager()->CurrentOpen(), &popup);
    EXPECT_EQ(popup.UIId(), "ios_att");
    EXPECT_EQ(popup.Description()->GetText(),
              "Ads keep Velmora free to play.\n\nAllowing tracking lets us show you ads that match your "
              "interests.\n\nYou can change your choice at any time in your device settings.\n\nOn the next "
              "screen, tap \"Allow\" to support us.");
    EXPECT_EQ(Count(Engine::AudioJournal::PlayedClips(), "Popup"), 1);

    const Testing::Frame shown = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(shown);
    const Engine::Vector2 centre = ScreenCentre(popup.Description());
    // The screen position counts y from the bottom and the captured frame counts rows from the
    // top, so y is flipped: in a frame 1000 high, a centre at y 300 is read from row 700.
    const int x = static_cast<int>(centre.x), y = shown.height - static_cast<int>(centre.y);
    EXPECT_NE(shown.At(x, y), before.At(x, y)) << "the popup draws nothing over the game";

    const Engine::Vector2 button = ScreenCentre(popup.Button());
    // The pointer stays down for one step, so the game gets an update between press and release.
    Engine::Input::PointerDown(0, button);
    StepUntil([] { return false; }, 1);
    Engine::Input::PointerUp(0);
    ASSERT_TRUE(StepUntil([&] { return !popup.IsOpen(); }, 120));
    StepUntil([] { return false; }, 2);  // the system's answer comes through the main queue
    const auto journal = ApplicationSession::TrackingAuthorization()->Journal();
    // The whole journal is compared, so a second request or a repeated callback would fail here
    // too.
    EXPECT_EQ(journal,
              (std::vector<std::string>{R"({"call":"RequestAuthorization"})",
                                        R"({"callback":"OnAuthorizationCompleted","status":"authorized"})"}));
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(Count(ApplicationSession::AnalyticsSinks().Firebase->CapturedNames(),
                    "app_tracking_transparency_enabled"),
              1);
    EXPECT_EQ(Count(Engine::AudioJournal::PlayedClips(), "Popup"), 2);  // opening and closing
}

}  // namespace
