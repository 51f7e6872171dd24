/*
 * Builds the shell's UI in a test engine and drives it with frames, key presses and button presses
 * to check fades, lazily made overlays, popups and leaving the game. The base fixture publishes
 * one services object as the current session; it answers from the UI manager made for that test,
 * so the views and the test look at the same stack of open screens. Fades and popups take time, so
 * most checks step frames before reading the result. A derived fixture adds the manager that
 * reacts to the back key, and it is torn down before the UI manager it was built from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/CloseGameModel.h"
#include "app/shell/CloseGamePopupManager.h"
#include "app/shell/CloseGamePopupUIController.h"
#include "app/shell/CloseGamePopupUIView.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/ShellViewTemplates.h"
#include "app/shell/UIManager.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/IAPWaitingFeedbackUIView.h"
#include "common/shell/SceneTransitionsManager.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/store/purchases/IAPShopViewFactory.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/particles/UIParticlesManager.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/BlackOverlayManager.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/FullscreenRaycastBlocker.h"
#include "ui/shell/ShellTemplates.h"
#include "ui/shell/ToastView.h"
#include "world/companion/CompanionView.h"

namespace {

using Engine::GameObject;

/// The session as the shell sees it: the UI manager's stack, overlay and tag registry.
class ShellServices final : public IUISessionServices {
public:
    // Clicks, camera lookups and coroutines get no service in these tests, so code reached from
    // here has to work with null for these three.
    IButtonClickSoundEffect* ButtonClickSound() override { return nullptr; }
    ICamera* ActiveCamera() override { return nullptr; }
    ICoroutineRunner* RoutineHost() override { return nullptr; }
    // The manager is looked up at each call, and null is returned until the fixture has assigned
    // ui.
    ICloseableUIManager* CloseableManager() override { return ui ? ui->CloseableManager() : nullptr; }
    BlackOverlayManager* OverlayManager() override { return ui ? ui->OverlayManager() : nullptr; }
    UITagManager* TagManager() override { return ui ? &ui->TagManager() : nullptr; }
    Engine::Transform* SessionRoot() override { return root; }
    bool IsQuitting() override { return false; }
    void OpenScreen(const std::string&, const std::optional<std::string>&) override {}

    // Both pointers are borrowed: the fixture owns the manager, and the root belongs to the
    // session object's scene.
    UIManager* ui = nullptr;
    Engine::Transform* root = nullptr;
};

class ShellTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::Reset();
        Engine::Input::Reset();
        // The resource root and both sets of templates have to be in place before any view is
        // created below.
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        ShellTemplates::Register();
        ShellViewTemplates::Register();
        sessionObject = GameObject::Create("GameSession");
        services.root = sessionObject->GetTransform();
        ui = std::make_unique<UIManager>();
        // The services are filled in and published before the models and views are created, so a
        // view that asks for the session while it is being built finds this manager.
        services.ui = ui.get();
        UISessionServices::SetCurrent(&services);
        ui->CreateModels();
        ui->CreateViews(sessionObject->GetTransform());
    }
    void TearDown() override {
        // The popup manager was built from *ui, so it goes first; in tests that never made one
        // this does nothing. ui is then disposed while the session is still current, but the
        // object itself is kept until the engine has torn down.
        closeGame.reset();
        ui->Dispose();
        UISessionServices::SetCurrent(nullptr);
        EngineTest::TearDown();
        ui.reset();
        // Time scale, application state, input and the headless flag are global. Tests here pause
        // time, request a quit and turn headless off, so all of it is put back for the next test.
        Engine::Time::SetTimeScale(1);
        Engine::Application::Reset();
        Engine::Input::Reset();
        Engine::Runtime::SetHeadless(true);
    }

    FadeToBlackSceneTransition& Fade() const { return ui->SceneTransitions()->FadeToBlackSceneTransition(); }
    // Alpha and visibility are checked apart: a finished fade-out leaves alpha at 0 and the image
    // disabled, while a full black screen has alpha 1 and the image enabled.
    float BlackAlpha() const { return Fade().GetImage()->GetColor().a; }
    bool BlackShown() const { return Fade().GetImage()->Enabled(); }
    // The condition is tested before each frame, so one that already holds costs no frames. It is
    // evaluated once more after the loop, which catches a condition met on the last allowed frame;
    // it should therefore have no side effects.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Step();
        return done();
    }
    // The press and the release each get a frame of their own, so a second call counts as a new
    // press and not as a key still held.
    static void PressBack() {
        Engine::Input::KeyDown(Engine::KeyCode::Escape);
        Step();
        Engine::Input::KeyUp(Engine::KeyCode::Escape);
        Step();
    }

    GameObject* sessionObject = nullptr;
    ShellServices services;
    std::unique_ptr<UIManager> ui;
    // Declared after ui, so it is also destroyed first when the members go.
    std::unique_ptr<CloseGamePopupManager> closeGame;
};

TEST_F(ShellTest, CreatingTheViewsBuildsEveryRootUnderTheParentBehindABlackScreen) {
    Engine::Transform* parent = sessionObject->GetTransform();
    EXPECT_EQ(ui->SceneTransitions()->GetTransform()->Parent(), parent);
    EXPECT_EQ(ui->OverlayManager()->GetTransform()->Parent(), parent);
    EXPECT_EQ(ui->CloseableManager()->GetTransform()->Parent(), parent);
    EXPECT_EQ(ui->PersistentUIView()->GetTransform()->Parent(), parent);
    EXPECT_EQ(ui->Particles()->GetTransform()->Parent(), parent);
    EXPECT_EQ(ui->FullscreenRaycastBlocker()->GetTransform()->Parent(), parent);
    EXPECT_NE(ui->Particles()->SoftCurrency(), nullptr);
    EXPECT_TRUE(ui->PersistentUIView()->CompanionView().Initialized());
    EXPECT_NE(ui->ItemEarnedFeedback(), nullptr);

    EXPECT_TRUE(Fade().Showing());
    EXPECT_TRUE(BlackShown());
    EXPECT_EQ(BlackAlpha(), 1.0f);
    Step(60);
    EXPECT_EQ(BlackAlpha(), 1.0f);  // stays black until someone fades it out
}

TEST_F(ShellTest, ThePurchaseWaitingOverlayIsMadeOnFirstUseInsideTheFeedbackContainer) {
    auto& lazy = *ui->IAPWaitingFeedback();
    EXPECT_FALSE(lazy.IsValueCreated());
    lazy.Value().Show();
    // Checked before Value() is called again, since that call would create the overlay itself and
    // hide a failure.
    ASSERT_TRUE(lazy.IsValueCreated());
    auto& overlay = dynamic_cast<IAPWaitingFeedbackUIView&>(lazy.Value());
    EXPECT_EQ(overlay.GetTransform()->Parent(), ui->PersistentUIView()->FeedbackContainer());
    EXPECT_TRUE(overlay.GetGameObject()->ActiveSelf());
    // Hiding only deactivates the object, so the reference taken above can still be read.
    lazy.Value().Hide();
    EXPECT_FALSE(overlay.GetGameObject()->ActiveSelf());
}

// The delay of 0.5 s is 30 frames. After 25 the screen is still fully black, after 40 the clip has
// run for about 10, and the callback must come within 20 more. With the time scale at 0, this
// works only if both delay and clip follow unscaled time.
TEST_F(ShellTest, ADelayedFadeOutCompletesOnTimeWhileTheGameIsPaused) {
    Engine::Time::SetTimeScale(0);
    int done = 0;
    Fade().FadeOut(0.5f, [&] { ++done; });
    // Showing() turns false as soon as the fade is requested, while the image is still fully
    // black.
    EXPECT_FALSE(Fade().Showing());
    Step(25);
    EXPECT_EQ(BlackAlpha(), 1.0f);  // still waiting out the delay
    Step(15);
    EXPECT_GT(BlackAlpha(), 0.0f);
    EXPECT_LT(BlackAlpha(), 1.0f);  // the clip is lifting the black
    ASSERT_TRUE(StepUntil([&] { return done == 1; }, 20));
    EXPECT_FALSE(BlackShown());
    EXPECT_EQ(BlackAlpha(), 0.0f);
}

TEST_F(ShellTest, AFadeInCoversTheScreenAndThenCallsBack) {
    // The shell starts out black, so the screen is cleared first to give the fade-in something to
    // cover.
    Fade().SetBlackScreen(false);
    int done = 0;
    Fade().FadeIn([&] { ++done; });
    EXPECT_TRUE(Fade().Showing());
    Step(5);
    EXPECT_GT(BlackAlpha(), 0.0f);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(StepUntil([&] { return done == 1; }, 30));
    EXPECT_EQ(BlackAlpha(), 1.0f);
    EXPECT_TRUE(BlackShown());
}

TEST_F(ShellTest, ASecondFadeReplacesTheFirstWhoseCallbackNeverRuns) {
    int first = 0, second = 0;
    Fade().FadeIn([&] { ++first; });
    // Five frames leave the first fade unfinished, so the next call interrupts it.
    Step(5);
    Fade().FadeOut(0, [&] { ++second; });
    ASSERT_TRUE(StepUntil([&] { return second == 1; }, 60));
    // A further second gives the replaced callback time to show up late, if it were still pending.
    Step(60);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(Fade().Showing());
}

TEST_F(ShellTest, WhileFadingIsLockedAFadeLeavesTheScreenAsItIsButItsCallerGoesOnAtOnce) {
    int called = 0;
    // Adding 100 keeps this callback apart from the others: if it ever ran, the count would be 102
    // and not 2.
    Fade().FadeOut(0, [&] { called += 100; });  // running when the lock comes: stopped for good
    Fade().LockFading();
    Fade().FadeIn([&] { ++called; });
    Fade().FadeOut(0, [&] { ++called; });
    EXPECT_EQ(called, 2);
    Step(60);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(BlackAlpha(), 1.0f);
    EXPECT_TRUE(BlackShown());

    // Unlocking does not revive the stopped fade; a new request is needed, and its callback brings
    // the count to 3.
    Fade().UnlockFading();
    Fade().FadeOut(0, [&] { ++called; });
    ASSERT_TRUE(StepUntil([&] { return called == 3; }, 60));
    EXPECT_EQ(BlackAlpha(), 0.0f);
}

class CloseGameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        closeGame = std::make_unique<CloseGamePopupManager>(*ui);
    }
    // Asks IsValueCreated first because Value() would create the popup, and the tests need to see
    // that it does not exist yet.
    CloseGamePopupUIView* Popup() const {
        auto& lazy = closeGame->Controller().View();
        return lazy.IsValueCreated() ? &lazy.Value() : nullptr;
    }
    static void Click(ButtonBehaviourUI* button) {
        button->Press();
        // Half a second of frames lets the click and the closing of the popup finish before the
        // state is read.
        Step(30);
    }
};

TEST_F(CloseGameTest, WithNoScreenOpenTheBackKeyOpensThePopupAndWithOneOpenItClosesThatScreen) {
    EXPECT_EQ(Popup(), nullptr);  // made only when first asked for
    PressBack();
    CloseGamePopupUIView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTransform()->Parent(), ui->PersistentUIView()->PopupsContainer());
    EXPECT_TRUE(popup->IsOpen());
    ASSERT_EQ(ui->CloseableManager()->CurrentOpen(), popup);
    EXPECT_EQ(popup->UIId(), "close_game");

    // The popup is now the open screen, so the same key closes it and does not ask to quit.
    PressBack();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(ui->CloseableManager()->OpenCloseableCount(), 0);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());

    PressBack();  // the same popup opens again
    EXPECT_EQ(Popup(), popup);
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(CloseGameTest, AcceptingClosesThePopupAndLeavesTheGameWhileRejectingOnlyClosesIt) {
    PressBack();
    Click(Popup()->RejectButton());
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_FALSE(Engine::Application::IsQuitRequested());

    PressBack();
    Click(Popup()->AcceptButton());
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_EQ(ui->CloseableManager()->OpenCloseableCount(), 0);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());  // headless: the normal quit path
}

// With a window, MoveTaskToBack raises the minimise event and pauses; headless, it requests a
// quit.
TEST_F(CloseGameTest, LeavingMinimisesAWindowAndPausesOrQuitsWithoutOne) {
    int minimised = 0;
    Engine::Application::MinimizeRequested().Add([&] { ++minimised; });
    Engine::Runtime::SetHeadless(false);
    CloseGameModel::MoveTaskToBack();
    EXPECT_EQ(minimised, 1);
    EXPECT_TRUE(Engine::Application::IsPaused());
    EXPECT_FALSE(Engine::Application::IsQuitRequested());

    Engine::Runtime::SetHeadless(true);
    // The first half left the application paused, so that is cleared before the other path is
    // tried. The minimise count staying at 1 shows that the window path was not taken again.
    Engine::Application::SetPaused(false);
    CloseGameModel::MoveTaskToBack();
    EXPECT_EQ(minimised, 1);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(ShellTest, ThePurchaseErrorPopupIsMadeOnceInThePopupsAndItsButtonClosesIt) {
    auto lazy = IAPShopViewFactory::LazyCreateErrorPopupUI(ui->PersistentUIView()->PopupsContainer());
    EXPECT_FALSE(lazy->IsValueCreated());
    lazy->Value().Setup("Purchase failed", "Your purchase could not be completed (PaymentDeclined).");
    lazy->Value().Open();
    // Opening needs a couple of frames before the popup is read as open and on the stack.
    Step(2);
    auto& popup = dynamic_cast<IAPPurchaseErrorPopupUIView&>(lazy->Value());
    EXPECT_EQ(popup.GetTransform()->Parent(), ui->PersistentUIView()->PopupsContainer());
    EXPECT_EQ(popup.UIId(), "iap_error");
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(ui->CloseableManager()->CurrentOpen(), &popup);
    EXPECT_EQ(popup.Title()->GetText(), "Purchase failed");
    EXPECT_EQ(popup.Description()->GetText(), "Your purchase could not be completed (PaymentDeclined).");
    // A second lazy popup finds the same one.
    EXPECT_EQ(&IAPShopViewFactory::LazyCreateErrorPopupUI(nullptr)->Value(), &lazy->Value());

    popup.Button()->Press();
    Step(30);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(ui->CloseableManager()->OpenCloseableCount(), 0);
}

// Disposal cuts the link to the back key, but the controller remains, so Popup() can still be
// asked.
TEST_F(CloseGameTest, AfterDisposalTheBackKeyOnAnEmptyStackOpensNothing) {
    closeGame->Dispose();
    PressBack();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(ui->CloseableManager()->OpenCloseableCount(), 0);
}

}  // namespace
