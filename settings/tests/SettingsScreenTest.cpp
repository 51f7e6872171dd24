/*
 * Drives the settings screen and the popups around it through the whole running application: a
 * test boots it, steps frames until a condition holds, and presses elements at their place on the
 * screen. Outcomes are read from the UI, the shared session and settings objects, captured pixels
 * and the records kept by simulated platform services. The helpers build on one another, from
 * booting to reaching the saga map to tapping. Much of the state belongs to the process and
 * changes some frames after its cause, so the order of steps matters and each wait has a frame
 * limit that turns a missing event into a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "persistence/remote_config/RemoteConfigManager.h"
#include "persistence/remote_config/RemoteSettings.h"
#include "platform/auth/AchievementsScreenSim.h"
#include "platform/auth/PlayGamesSim.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "platform/review/InAppReviewSim.h"
#include "service/screens/StageManagerUIController.h"
#include "settings/debug/DebugConsole.h"
#include "settings/language/LanguageSelectionUIView.h"
#include "settings/rate_us/RateUsPopup.h"
#include "settings/screen/SettingsUIView.h"
#include "tests/e2e/bot/AppProcessTest.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseButton.h"

namespace {

using Toggle = SettingsUIView::Toggle;
using Control = SettingsUIView::Control;
using Section = SettingsUIView::Section;

/// The game as the executable starts it, in English, on the saga map (the tests' player holds the
/// stage's popup), tapped as a player taps.
class SettingsScreenTest : public AppProcessTest {
protected:
    // English goes in after the base class has set up, so that labels can be compared as literal
    // text whatever language the machine uses.
    void SetUp() override {
        AppProcessTest::SetUp();
        InstallEnglish();
    }
    // The localization is removed last, so it is still installed while the base class tears down.
    void TearDown() override {
        AppProcessTest::TearDown();
        Platform::LocalizationPackage::Install(nullptr);
    }
    static void InstallEnglish() {
        // Gives the same locale whatever name it is asked for.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return "en_GB.UTF-8"; }));
    }
    void Boot() {
        StartProcess();
        // A failed ASSERT in a helper leaves the helper, not the test that called it; the test
        // goes on with the failure recorded.
        ASSERT_TRUE(StepUntil(Loaded, 2000));
        StepUntil([] { return false; }, 60);  // the black fade lifts off the HUD
    }
    /// Boots onto the saga map, where the tests' player taps the frontier node and closes its pre-stage
    /// popup again, leaving the map to the test.
    void BootOnSagaMap() {
        Boot();
        ASSERT_TRUE(StepUntil(PreStagePopupClosedOnMap, 600));
        Frames(10);
        // Asked again after ten more frames, so the test does not start on a map that was about to
        // close.
        ASSERT_TRUE(GameSession::Current()->SagaManager()->IsOpen());
    }
    // Asks whether the view was created before reading it, so that polling does not touch one that
    // does not exist yet. Until then the answer is false, which keeps "not opened yet" from
    // counting as "closed again".
    static bool PreStagePopupClosedOnMap() {
        auto* player = AttachedPlayer();
        StageManagerUIController* stageUI = player != nullptr ? player->StageUI() : nullptr;
        return GameSession::Current()->SagaManager()->IsOpen() && stageUI != nullptr &&
               stageUI->View().IsValueCreated() && !stageUI->View().Value().IsOpen();
    }
    /// Starts the next stage and leaves it for the saga map, whose opening ends with its animations.
    static void ReturnToSagaMapFromAStage() {
        ISagaMapManager& saga = *GameSession::Current()->SagaManager();
        IStageManagerModel& stages = *GameSession::Current()->StageManager();
        stages.StartStage();
        // The map must be seen closed first; otherwise the wait at the end could be met by the map
        // that was still open from before.
        ASSERT_TRUE(StepUntil([&] { return !saga.IsOpen(); }, 600));
        stages.ExitStage();
        stages.OpenSagaMap();
        ASSERT_TRUE(StepUntil([&] { return saga.IsOpen(); }, 600));
    }
    // A condition that is never true makes StepUntil use up its whole count.
    static void Frames(int count) {
        StepUntil([] { return false; }, count);
    }
    /// A press and, a frame later, the release at the element's centre; then the button's feedback.
    static void Tap(const Engine::Component* element) {
        ASSERT_NE(element, nullptr);
        Engine::Input::PointerDown(0, ScreenCentre(element));
        // Without this frame the press and the release would fall into the same step.
        Frames(1);
        Engine::Input::PointerUp(0);
        Frames(30);
    }
    static PersistentUIView& Hud() { return *GameSession::Current()->UIManager()->PersistentUIView(); }
    // Searches again at each call and includes inactive objects, so a closed panel is found too.
    // The result is null until the panel has been created, and a pointer kept from before a
    // restart must not be used.
    static SettingsUIView* Panel() {
        return Hud().FullScreenUIContainer()->GetGameObject()->GetComponentInChildren<SettingsUIView>(true);
    }
    static void OpenSettings() {
        Tap(Hud().SettingsButton().InteractButton());

        // Null is tested first, because the panel may not exist until some frames after the tap.
        ASSERT_TRUE(StepUntil([] { return Panel() != nullptr && Panel()->IsOpen(); }, 120));
    }
    /// The lower left and upper right corners of the text's rectangle on the screen.
    static std::pair<Engine::Vector3, Engine::Vector3> ScreenCorners(const Engine::Text* text) {
        Engine::Canvas* canvas = text->GetComponentInParent<Engine::Canvas>();
        const Engine::Camera* camera = canvas->RootCanvas()->EventCamera();
        const auto corners = static_cast<Engine::RectTransform*>(text->GetTransform())->GetWorldCorners();
        Engine::Vector3 low = corners[0], high = corners[2];
        // Without an event camera the canvas's world corners are taken as screen positions
        // already; with one they have to be projected.
        if (camera != nullptr) {
            low = camera->WorldToScreenPoint(low);
            high = camera->WorldToScreenPoint(high);
        }
        return {low, high};
    }
    /// Dark pixels in the band of a few pixels just below the text's rectangle, across its width.
    static int InkBelow(const Testing::Frame& frame, const Engine::Text* text) {
        const auto [low, high] = ScreenCorners(text);
        int ink = 0;
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
            for (int below = 1; below <= 6; ++below) {
                // Screen y counts up from the bottom and frame rows count down from the top. With
                // a height of 960 and a lower edge at 500, one pixel below it is y 499 and
                // therefore row 461.
                const auto pixel = frame.At(x, frame.height - (static_cast<int>(low.y) - below));
                // Dark means that the three channels add up to less than 200, which is under 67
                // each on average.
                ink += pixel[0] + pixel[1] + pixel[2] < 200 ? 1 : 0;
            }
        return ink;
    }
    /// How far the middle of the text's dark letters lies right of its rectangle's centre, in pixels.
    static float InkOffCentre(const Testing::Frame& frame, const Engine::Text* text) {
        const auto [low, high] = ScreenCorners(text);
        // Starting each bound at the opposite edge lets the first dark pixel set both.
        int left = static_cast<int>(high.x), right = static_cast<int>(low.x);
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
            for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
                const auto pixel = frame.At(x, frame.height - y);
                if (pixel[0] + pixel[1] + pixel[2] < 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        // Half the difference of the two sums is the distance between the centres: letters from
        // 150 to 260 in a rectangle from 100 to 300 give (410 - 400) / 2 = 5, so 5 pixels to the
        // right.
        return (static_cast<float>(left + right) - (low.x + high.x)) / 2;
    }
    // Null if the screen has no such button, which Tap reports as a failure.
    static const Engine::Component* CloseButtonOf(Engine::Component* screen) {
        return screen->GetGameObject()->GetComponentInChildren<CloseButton>();
    }
};

TEST_F(SettingsScreenTest, TheCogOpensThePausedSagaMapLayoutAndMutedMusicStaysMutedAfterARestart) {
    BootOnSagaMap();
    SettingsButtonUIView& button = Hud().SettingsButton();
    EXPECT_TRUE(button.CogIconShown());
    // Kept to show that closing the screen brings back the speed from before, not just some speed
    // above zero.
    const float running = Engine::Time::timeScale();
    ASSERT_GT(running, 0);
    OpenSettings();
    SettingsUIView* panel = Panel();
    EXPECT_EQ(panel->UIId(), "settings");
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_EQ(panel->WindowHeight(), SettingsUIView::SAGA_HEIGHT);
    EXPECT_FALSE(panel->Get(Control::ExitStage)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->Get(Control::Debugger)->GetGameObject()->ActiveSelf());  // a signed-out player
    for (Section section : {Section::Language, Section::Notifications, Section::PlatformLogin})
        EXPECT_TRUE(panel->Get(section)->ActiveSelf());
    EXPECT_TRUE(panel->Get(Toggle::Music)->Selected());

    Tap(panel->Get(Toggle::Music));
    EXPECT_FALSE(ApplicationSession::Settings()->IsMusicActive());
    EXPECT_FALSE(panel->Get(Toggle::Music)->Selected());
    Tap(CloseButtonOf(panel));
    // Closing takes some frames, and the time scale is compared only once the panel reports itself
    // closed.
    ASSERT_TRUE(StepUntil([&] { return !panel->IsOpen(); }, 60));
    EXPECT_EQ(Engine::Time::timeScale(), running);

    // A second start on the same data folder.
    Engine::PlayerPrefs::Save();
    // Preferences are saved before this because the second start reads them from the file. From
    // here on the first run's panel and button pointers must not be used; the code below asks for
    // the panel again.
    Engine::Runtime::Reset();
    ApplicationSession::ResetForTests();
    Quorvane::Threading::MainThread::ResetForTests();
    LoadingScene::ResetForTests();
    // The same folder as in the first run; this is what carries the muted music over.
    Engine::Application::SetPersistentDataPath(dataDir);
    Engine::PlayerPrefs::SetFilePath(dataDir / "prefs.json");
    // The scenes and the localization are set up anew after the reset and before the second boot.
    GameScenes::RegisterAll();
    InstallEnglish();
    BootOnSagaMap();
    EXPECT_FALSE(ApplicationSession::Settings()->IsMusicActive());
    OpenSettings();
    EXPECT_FALSE(Panel()->Get(Toggle::Music)->Selected());
}

TEST_F(SettingsScreenTest, InAStageTheExitButtonWaitsForTheTutorialStepAndItsConfirmationLeadsToTheSagaMap) {
    BootOnSagaMap();
    ISagaMapManager* saga = GameSession::Current()->SagaManager();
    GameSession::Current()->StageManager()->StartStage();
    SettingsButtonUIView& button = Hud().SettingsButton();
    // Waits for the button's own change to the pause icon, since it is the button that gets tapped
    // next.
    ASSERT_TRUE(
        StepUntil([&] { return button.PauseIconShown() && button.GetGameObject()->ActiveSelf(); }, 600));
    EXPECT_FALSE(saga->IsOpen());

    ApplicationSession::Settings()->SetIsExitStageInteractable(false);  // as a tutorial step does
    OpenSettings();
    SettingsUIView* panel = Panel();
    EXPECT_EQ(panel->WindowHeight(), SettingsUIView::STAGE_HEIGHT);
    for (Section section : {Section::Language, Section::Notifications, Section::PlatformLogin})
        EXPECT_FALSE(panel->Get(section)->ActiveSelf());
    for (Control hidden : {Control::RateUs, Control::SendFeedback, Control::PrivacyPolicy,
                           Control::TermsAndConditions, Control::RestorePurchase})
        EXPECT_FALSE(panel->Get(hidden)->GetGameObject()->ActiveSelf());
    ButtonBehaviourUI* exit = panel->Get(Control::ExitStage);
    ASSERT_TRUE(exit->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(exit->Interactable());
    // The tap goes to a button that is shown but not interactable, so the confirmation must stay
    // closed.
    Tap(exit);
    EXPECT_FALSE(panel->ExitConfirmationPopup()->IsOpen());
    Tap(CloseButtonOf(panel));
    ASSERT_TRUE(StepUntil([&] { return !panel->IsOpen(); }, 60));

    // Set while the screen is closed, so the next opening has to pick it up. The panel and exit
    // pointers stay in use because closing does not destroy the screen.
    ApplicationSession::Settings()->SetIsExitStageInteractable(true);
    OpenSettings();
    EXPECT_TRUE(exit->Interactable());
    Tap(exit);
    ConfirmationPopup* confirmation = panel->ExitConfirmationPopup();
    ASSERT_TRUE(StepUntil([&] { return confirmation->IsOpen(); }, 60));
    Engine::Transform* confirm =
        confirmation->GetGameObject()->GetTransform()->Find("Panel")->Find("ConfirmButton");
    ASSERT_NE(confirm, nullptr);
    Tap(confirm->GetGameObject()->GetComponent<ButtonBehaviourUI>());
    // Confirming is expected to do three things: open the map, close the settings and let time run
    // again, since the open panel had stopped it.
    ASSERT_TRUE(StepUntil([&] { return saga->IsOpen(); }, 600));
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_GT(Engine::Time::timeScale(), 0);
    EXPECT_TRUE(StepUntil([&] { return button.CogIconShown(); }, 60));
}

TEST_F(SettingsScreenTest, ChoosingGermanClosesTheSettingsAndTheirLabelsAndPixelsChange) {
    BootOnSagaMap();
    OpenSettings();
    SettingsUIView* panel = Panel();
    // The same wait comes before the German capture below, so the two frames show the screen at
    // the same stage.
    Frames(30);
    const Testing::Frame english = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(english);
    Engine::Text* title = nullptr;
    // There is no break, so the last text found under an object named "Title" is the one kept.
    for (Engine::Text* text : panel->GetGameObject()->GetComponentsInChildren<Engine::Text>())
        if (text->GetGameObject()->Name() == "Title")
            title = text;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Settings");
    // The "g" reaches below the line's font height, and is drawn there rather than cut off.
    EXPECT_GT(InkBelow(english, title), 0) << "the title's descender is cut off";
    EXPECT_NEAR(InkOffCentre(english, title), 0, 4) << "the title stands off the window's centre";

    Tap(panel->Get(Control::LanguageSelection));
    // The popup lives in the HUD's popup container and not under the panel, which is why its
    // closing along with the settings is checked separately below.
    auto* popup = Hud().PopupsContainer()->GetGameObject()->GetComponentInChildren<LanguageSelectionUIView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->UIId(), "language_selection");
    Frames(30);
    const Testing::Frame languages = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(languages);
    for (Engine::Text* text : popup->GetGameObject()->GetComponentsInChildren<Engine::Text>()) {
        if (text->GetGameObject()->Name() == "Title") {
            EXPECT_NEAR(InkOffCentre(languages, text), 0, 4) << "the language list's title stands off centre";
        }
    }
    // Gathered in the order of the list, so the comparison covers the order too; the green sprite
    // must mark the active language and no other.
    std::vector<std::string> codes, green;
    for (LanguageSelectionEntryUI* entry : popup->Entries()) {
        codes.push_back(entry->LanguageCode());
        if (entry->BackgroundSprite() == LanguageSelectionEntryUI::GREEN_BUTTON)
            green.push_back(entry->LanguageCode());
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(green, std::vector<std::string>{"en"});
    // Each language is named in itself, whichever one is active.
    std::vector<std::string> names;
    for (LanguageSelectionEntryUI* entry : popup->Entries())
        names.push_back(entry->GetGameObject()->GetComponentInChildren<Engine::Text>()->GetText());
    EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English"}))
        << "a language named in another language";

    // The first entry is German, as the check of the codes above established.
    Tap(popup->Entries().front()->Button());
    ASSERT_TRUE(StepUntil([&] { return !panel->IsOpen(); }, 120));
    EXPECT_EQ(ApplicationSession::Settings()->ActiveLanguage(), "de");
    // Read through the pointer found before, while the panel is closed: the label changes without
    // the screen being opened again.
    EXPECT_EQ(title->GetText(), "Einstellungen");
    EXPECT_FALSE(popup->IsOpen()) << "the popup outlived the settings screen that opened it";
    OpenSettings();
    Frames(30);
    const Testing::Frame german = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(german);
    const Engine::Vector2 centre = ScreenCentre(title);
    int differing = 0;
    // Compares 31 points, from 60 pixels left of the title's centre to 60 right in steps of 4,
    // along one row of both frames. One difference is enough, since most points may fall on
    // background.
    for (int dx = -60; dx <= 60; dx += 4) {
        const int x = static_cast<int>(centre.x) + dx, y = german.height - static_cast<int>(centre.y);
        differing += german.At(x, y) != english.At(x, y) ? 1 : 0;
    }
    EXPECT_GT(differing, 0) << "the title's pixels are the English ones";
    // The toggles' shown faces say their state in German too.
    std::vector<std::string> faces;
    for (Engine::Text* text : Panel()->GetGameObject()->GetComponentsInChildren<Engine::Text>()) {
        // A face is known by the name of the text's parent object; joining that name with the word
        // checks that "On" says "An" and "Off" says "Aus".
        const Engine::Transform* face = text->GetTransform()->Parent();
        if (face != nullptr &&
            (face->GetGameObject()->Name() == "On" || face->GetGameObject()->Name() == "Off"))
            faces.push_back(face->GetGameObject()->Name() + " " + text->GetText());
    }
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(faces.empty()) << "the toggles have no words";
    for (const std::string& face : faces)
        EXPECT_TRUE(face == "On An" || face == "Off Aus") << face;
}

struct RateUsCase {
    std::string name;
    bool enjoying;  // the answer to the first question; the second is always yes
    Platform::Review::ReviewErrorCode requestAnswer;
    // Compared as a whole, so an unexpected further call fails the test as surely as a missing
    // one.
    std::vector<std::string> review;  // the review service's journal
    std::string openedPrefix;         // the last link opened, or empty for none
};

// SettingsScreenTest takes no parameter, so the parameter comes in through gtest's separate
// interface class.
class RateUsFlowTest : public SettingsScreenTest, public ::testing::WithParamInterface<RateUsCase> {};

TEST_P(RateUsFlowTest, UnlockingStageTenLeadsTheAnswersToTheReviewOrTheMailOnce) {
    const RateUsCase& c = GetParam();
    BootOnSagaMap();
    // Scripted before the popup can appear, so the answer is in place when the flow asks for the
    // review.
    Platform::Review::InAppReviewSim::Device().ScriptRequests({c.requestAnswer});
    IStageManagerModel& stages = *GameSession::Current()->StageManager();
    RateUsPopup& popup = Hud().RateUsPopup();
    // Index 9 is tried first to show that returning from a stage does not open the popup by
    // itself; index 10 then does.
    stages.SetNextStageIndex(9);
    ReturnToSagaMapFromAStage();
    Frames(30);
    EXPECT_FALSE(popup.IsOpen()) << "stage index 9 is below the trigger";

    stages.SetNextStageIndex(10);
    ASSERT_EQ(stages.HighestStage(), 10);
    ReturnToSagaMapFromAStage();
    ASSERT_TRUE(StepUntil([&] { return popup.IsOpen(); }, 120));
    EXPECT_TRUE(popup.Canvas(RateUsPopupType::Enjoying)->ActiveSelf());
    // Links are counted from here, so one opened earlier is not taken for the result of the
    // answers.
    const size_t opened = Engine::Application::OpenedUrls().size();

    Tap(c.enjoying ? popup.YesButton() : popup.NoButton());
    // The first answer decides the second question, which is shown in the same popup on another
    // canvas with the same two buttons.
    const RateUsPopupType second = c.enjoying ? RateUsPopupType::Review : RateUsPopupType::Feedback;
    ASSERT_TRUE(popup.Canvas(second)->ActiveSelf());
    EXPECT_EQ(popup.YesButton()->GetGameObject()->GetComponent<Engine::Image>()->Sprite(),
              RateUsPopup::GREEN_BUTTON);
    EXPECT_EQ(popup.NoButton()->GetGameObject()->GetComponent<Engine::Image>()->Sprite(),
              RateUsPopup::RED_BUTTON);
    Tap(popup.YesButton());
    Frames(10);
    EXPECT_FALSE(popup.IsOpen());
    // The flow is switched off for this session and also noted in the saved player data; both are
    // needed for it not to come back.
    EXPECT_FALSE(GameSession::Current()->RateUsModel()->Enabled());
    EXPECT_TRUE(ApplicationSession::Persistence()->GameSaveFile()->Model()->PlayerModel->HasGivenFeedback());
    EXPECT_EQ(Platform::Review::InAppReviewSim::Device().Journal(), c.review);
    const auto& urls = Engine::Application::OpenedUrls();
    if (c.openedPrefix.empty()) {
        EXPECT_EQ(urls.size(), opened);
    } else {
        ASSERT_EQ(urls.size(), opened + 1);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the link begins with the prefix.
        EXPECT_EQ(urls.back().rfind(c.openedPrefix, 0), 0u) << urls.back();
        if (c.openedPrefix == "mailto:") {
            // The query is percent-encoded: %5B and %5D are square brackets and %20 is a space, so
            // the subject reads "[Velmora] Feedback". In the body, %3A is a colon and %0A a line
            // break.
            EXPECT_NE(urls.back().find("?subject=%5BVelmora%5D%20Feedback&"), std::string::npos)
                << urls.back();
            EXPECT_NE(urls.back().find("GameId%3A%20" + ApplicationSession::GetUser()->FirebaseId() + "%0A"),
                      std::string::npos)
                << urls.back();
        }
    }

    // The same return to the map that opened the popup before must not open it a second time.
    ReturnToSagaMapFromAStage();
    Frames(30);
    EXPECT_FALSE(popup.IsOpen()) << "the flow came back";
}

// The cases cover three ends: a review that is launched, a failed request that opens the store
// page without a launch, and a "no" that leads to the mail and leaves the review journal empty.
INSTANTIATE_TEST_SUITE_P(
    Answers, RateUsFlowTest,
    ::testing::Values(
        RateUsCase{
            "YesYesRequestsTheReview",
            true,
            Platform::Review::ReviewErrorCode::NoError,
            {R"({"call":"RequestReviewFlow"})", R"({"callback":"RequestReviewFlow","errorCode":"NoError"})",
             R"({"call":"LaunchReviewFlow"})", R"({"callback":"LaunchReviewFlow","errorCode":"NoError"})"},
            ""},
        RateUsCase{"AReviewErrorOpensTheStorePage",
                   true,
                   Platform::Review::ReviewErrorCode::ErrorRequestingFlow,
                   {R"({"call":"RequestReviewFlow"})",
                    R"({"callback":"RequestReviewFlow","errorCode":"ErrorRequestingFlow"})"},
                   "https://play.google.com/store/apps/details?id="},
        RateUsCase{
            "NoYesOpensTheFeedbackMail", false, Platform::Review::ReviewErrorCode::NoError, {}, "mailto:"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettingsScreenTest, TheDebugButtonShowsOnlyToASignedInDeveloperId) {
    ASSERT_TRUE(DebugConsole::Available());
    BootOnSagaMap();
    const std::string id = ApplicationSession::GetUser()->FirebaseId();
    ASSERT_FALSE(id.empty()) << "the test's player is signed in";
    // Publishes a list with one id, fetches it and waits until the settings hold exactly that
    // list. The wait is needed because the checks that follow would otherwise see the previous
    // list.
    const auto developers = [](const std::string& listed) {
        ApplicationSession::FirebasePlatform()->RemoteConfig().SetServerValue(
            "developerSettings", R"({"developerIds":[")" + listed + R"("]})");
        ApplicationSession::Firebase()->RemoteConfig().FetchRemoteConfig();
        ASSERT_TRUE(StepUntil(
            [&] {
                const auto ids =
                    Quorvane::RemoteConfig::RemoteSettings::DeveloperSettings()->Value()->DeveloperIds();
                return ids == std::vector<std::string>{listed};
            },
            600));
    };
    // Looks the panel up at each call, so it tells the state at that moment and can be used before
    // and after reopening.
    const auto debugButtonShown = [] {
        ButtonBehaviourUI* button = Panel()->Get(Control::Debugger);
        return button != nullptr && button->GetGameObject()->ActiveSelf();
    };
    OpenSettings();
    EXPECT_FALSE(debugButtonShown()) << "nobody is a developer by default";

    // The screen stays open during both changes, so the button has to follow the list without a
    // new opening. A foreign id comes first to show that it is the match that counts, not just a
    // filled list.
    developers("someone-else");
    EXPECT_FALSE(debugButtonShown()) << "another id";
    developers(id);
    EXPECT_TRUE(debugButtonShown()) << "the list reached the open screen";
    Tap(Panel()->Get(Control::Debugger));
    EXPECT_TRUE(DebugConsole::IsOpen());
    DebugConsole::Close();

    // Signed out while the screen is open, and when it opens again.
    ApplicationSession::FirebasePlatform()->Auth().DropUser();
    ASSERT_TRUE(StepUntil([] { return ApplicationSession::GetUser()->FirebaseId().empty(); }, 600));
    Frames(5);
    EXPECT_FALSE(debugButtonShown()) << "signed out";
    Tap(CloseButtonOf(Panel()));
    ASSERT_TRUE(StepUntil([] { return !Panel()->IsOpen(); }, 120));
    OpenSettings();
    EXPECT_FALSE(debugButtonShown()) << "signed out, opened again";
}

TEST_F(SettingsScreenTest, AchievementsOpenThePlatformsScreenAndAFailedSignInSaysWhyTheyCannot) {
    using Platform::Auth::AchievementsScreenSim;
    using Platform::Auth::PlayGamesSim;
    BootOnSagaMap();
    PlayGamesSim& games = *ApplicationSession::PlayGamesPlatform();
    ISocialAuthProvider& platform = ApplicationSession::GetUser()->AuthHandler().PlatformAuth();
    ASSERT_TRUE(platform.Authenticated()) << "the test's player is signed in";
    // Reported beforehand so that the platform's screen has a line to show, with the same name and
    // percentage checked below.
    games.ReportProgress("first_stage", 100, nullptr);
    const auto label = [] {
        return Panel()->Achievements()->GetGameObject()->GetComponentInChildren<Engine::Text>()->GetText();
    };

    // Signed in: the platform's own screen lists what was reported.
    OpenSettings();
    EXPECT_EQ(label(), "Achievements");
    Tap(Panel()->Achievements());
    ASSERT_TRUE(AchievementsScreenSim::IsOpen());
    EXPECT_EQ(AchievementsScreenSim::Lines(),
              (std::vector<std::string>{"Achievements", AchievementsScreenSim::Line("first_stage", 100)}));
    AchievementsScreenSim::Close();

    // Signed out, and the sign-in the tap starts fails: the button says so and stays pressable.
    ApplicationSession::Settings()->TogglePlatformAutoLogin(false);
    ASSERT_TRUE(StepUntil([&] { return !platform.Authenticated(); }, 600));
    games.SetScript({{PlayGamesSim::Status::NetworkError}, false, "local-player"});
    Tap(Panel()->Achievements());
    // Ends on either outcome, so a screen that opens wrongly is reported by the checks below
    // without waiting out the limit.
    ASSERT_TRUE(
        StepUntil([&] { return label() == "Not signed in" || AchievementsScreenSim::IsOpen(); }, 600));
    EXPECT_EQ(label(), "Not signed in");
    EXPECT_TRUE(Panel()->Achievements()->Interactable());
    EXPECT_FALSE(AchievementsScreenSim::IsOpen());

    // The next tap signs in again and opens the screen.
    games.SetScript({{PlayGamesSim::Status::Success}, false, "local-player"});
    Tap(Panel()->Achievements());
    ASSERT_TRUE(StepUntil([] { return AchievementsScreenSim::IsOpen(); }, 600));
    EXPECT_EQ(label(), "Achievements");
    AchievementsScreenSim::Close();

    // Signed out with the automatic sign-in still on (not the player's sign-out): the tap signs in.
    ASSERT_TRUE(ApplicationSession::Settings()->PlatformAutoLogin());
    // With false the sign-out leaves the automatic sign-in setting alone, as the second check of
    // the setting confirms.
    platform.SignOut(false);
    ASSERT_TRUE(StepUntil([&] { return !platform.Authenticated(); }, 600));
    ASSERT_TRUE(ApplicationSession::Settings()->PlatformAutoLogin());
    Tap(Panel()->Achievements());
    ASSERT_TRUE(StepUntil([] { return AchievementsScreenSim::IsOpen(); }, 600)) << label();
    EXPECT_EQ(label(), "Achievements");
    AchievementsScreenSim::Close();

    // The service ended its session by itself and signs nobody in again: nothing opens, and the button
    // says why.
    games.SetScript({{PlayGamesSim::Status::NetworkError}, false, "local-player"});
    // Called on the simulated service and not on the game's provider, so the session ends without
    // the game having asked for it. The script set before it makes the sign-in fail.
    games.SignOut();
    Tap(Panel()->Achievements());
    EXPECT_TRUE(StepUntil([&] { return label() == "Not signed in"; }, 600)) << label();
    EXPECT_FALSE(AchievementsScreenSim::IsOpen());
}

TEST_F(SettingsScreenTest, ADragScrollsTheRowsNoFurtherThanTheirEnds) {
    BootOnSagaMap();
    OpenSettings();
    SettingsUIView& panel = *Panel();
    panel.SetDebuggerButtonActive(true);  // one more row, as a developer sees it
    Frames(2);
    Engine::Component* first = panel.Get(Toggle::Music);
    Engine::Component* last = panel.Get(SettingsUIView::Label::BuildNumber);
    // Moves the pointer in ten equal steps of one frame each, so 600 becomes 60 per frame. A
    // positive distance drags upwards, as screen y counts up.
    const auto drag = [](float dy) {
        const Engine::Vector2 from{270, 480};
        Engine::Input::PointerDown(0, from);
        Frames(1);
        for (int step = 1; step <= 10; ++step) {
            Engine::Input::PointerMove(0, {from.x, from.y + dy * static_cast<float>(step) / 10});
            Frames(1);
        }
        Engine::Input::PointerUp(0);
        Frames(5);
    };
    // Taken before any drag; the checks compare against these positions and not against fixed
    // coordinates.
    const float firstAtRest = ScreenCentre(first).y, lastAtRest = ScreenCentre(last).y;
    // Dragging down at the top must leave the first row where it was, to within half a pixel.
    drag(-400);
    EXPECT_NEAR(ScreenCentre(first).y, firstAtRest, 0.5f) << "the first row left the top";
    drag(600);
    // How far the last row has risen above its resting place: it may move up to come into view,
    // but by less than 120 although the drag covers 600.
    const float lifted = ScreenCentre(last).y - lastAtRest;
    EXPECT_GE(lifted, 0);
    EXPECT_LT(lifted, 120) << "the rows went on past the last one";
    // Much longer than the way back, so the rows must stop at the top by themselves.
    drag(-2000);
    EXPECT_NEAR(ScreenCentre(first).y, firstAtRest, 0.5f);
}

TEST_F(SettingsScreenTest, TheFeedbackMailNamesTheCloudIdAndTheLogKeepsItsQueryOut) {
    Boot();
    ApplicationSession::Settings()->SendFeedback();
    const std::string link = Engine::Application::OpenedUrls().back();
    EXPECT_NE(link.find("?subject=%5BVelmora%5D%20Feedback&body="), std::string::npos) << link;
    EXPECT_NE(link.find("GameId%3A%20" + ApplicationSession::GetUser()->FirebaseId() + "%0A"),
              std::string::npos)
        << link;
    // The query carries the player's id, so no line of the log may hold it.
    for (const std::string& line : logs)
        EXPECT_EQ(line.find("subject="), std::string::npos) << line;
    // "mailto:" is 7 characters long, so this cuts out what stands between it and the question
    // mark; the log is expected to show the link up to there.
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Open URL: mailto:" + link.substr(7, link.find('?') - 7)),
              logs.end());
}

// The legal pages and the feedback mail reach the desktop's opener whole, where a player sees them open
// (an open window hands them on to the browser or the mail program).
TEST_F(SettingsScreenTest, ThePrivacyTermsAndFeedbackLinksReachTheDesktopsOpenerWhole) {
    Boot();
    std::vector<std::string> handed;
    // Collects what the event hands on, to be compared with the application's own record of opened
    // links.
    const Engine::EventToken token =
        Engine::Application::UrlOpened().Add([&](const std::string& url) { handed.push_back(url); });
    ApplicationSession::Settings()->ShowPrivacyPolicy();
    ApplicationSession::Settings()->ShowTermsAndConditions();
    ApplicationSession::Settings()->SendFeedback();
    // Removed before the list goes out of scope, since the handler holds it by reference.
    Engine::Application::UrlOpened().Remove(token);
    const auto& urls = Engine::Application::OpenedUrls();
    // Fatal, because the next comparison steps back three entries from the end.
    ASSERT_GE(urls.size(), 3u);
    // Compares content and order, so a link that was shortened or handed on twice would show.
    EXPECT_EQ(handed, std::vector<std::string>(urls.end() - 3, urls.end()));
    EXPECT_EQ(handed.front(), GameSettingsModel::PRIVACY_POLICY_URL());
}

}  // namespace
