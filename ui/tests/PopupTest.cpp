/*
 * Exercises prompts and dialogs at two levels. The model tests register recording prompts and
 * check which one a trigger opens, reading a list of names that the prompts share. The fixture
 * tests build real dialogs through PopupManager, close them through the stack or their buttons,
 * and use Step to let delayed destruction happen. The last test loads the shell templates and
 * checks their sprite names against the style file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/json/Json.h"
#include "ui/shell/AlertPopup.h"
#include "ui/shell/ConfirmationPopup.h"
#include "ui/shell/IPopupModel.h"
#include "ui/shell/PopupManager.h"
#include "ui/shell/PopupManagerModel.h"
#include "ui/shell/SimplePopup.h"
#include "ui/tests/ShellTestSupport.h"

using namespace Engine;
using Strings = std::vector<std::string>;

namespace {

// Writes its name into a list owned by the test. The list is held by reference and the model is
// given plain pointers, so tests declare the list first, then the prompts, then the model.
class RecordingPopup : public IPopupModel {
public:
    RecordingPopup(std::string name, int priority, Strings& opened)
        : name(std::move(name)), priority(priority), opened(opened) {}
    int Priority() const override { return priority; }
    void OpenPopup() override { opened.push_back(name); }

private:
    std::string name;
    int priority;
    Strings& opened;
};

TEST(PopupManagerModelTest, OnlyTheFirstOfTheHighestPriorityOpensAndEveryCandidateIsDropped) {
    Strings opened;
    // Two prompts tie at priority 5, and the one registered earlier wins. The losers are dropped
    // together with the winner, which is why the second trigger opens nothing.
    RecordingPopup low("low", 2, opened), first("first", 5, opened), second("second", 5, opened);
    PopupManagerModel model;
    model.RegisterPopup(&low);
    model.RegisterPopup(&first);
    model.RegisterPopup(&second);
    model.TriggerPopups();
    EXPECT_EQ(opened, Strings({"first"}));
    EXPECT_TRUE(model.Popups().empty());
    model.TriggerPopups();
    EXPECT_EQ(opened, Strings({"first"}));
}

TEST(PopupManagerModelTest, APromptRegisteredTwiceOpensOnce) {
    Strings opened;
    RecordingPopup prompt("prompt", 1, opened);
    PopupManagerModel model;
    model.RegisterPopup(&prompt);
    model.RegisterPopup(&prompt);
    // Registering does not filter duplicates: the same pointer is held twice, and one trigger
    // opens it once and clears both entries.
    EXPECT_EQ(model.Popups().size(), 2u);
    model.TriggerPopups();
    EXPECT_EQ(opened, Strings({"prompt"}));
    EXPECT_TRUE(model.Popups().empty());
}

// While the player is busy (a tutorial, an open screen), the trigger keeps its candidates: the best of
// them opens at the first trigger after, and only one.
TEST(PopupManagerModelTest, WhileAPromptMayNotOpenTriggersKeepEveryCandidateForTheNextOne) {
    Strings opened;
    RecordingPopup low("low", 2, opened), high("high", 5, opened);
    PopupManagerModel model;
    bool busy = true;
    // The condition is asked when a trigger runs, so changing busy later takes effect without
    // setting it again. A refused trigger leaves the list as it was, including prompts registered
    // between two refusals.
    model.SetMayOpen([&] { return !busy; });
    model.RegisterPopup(&low);
    model.TriggerPopups();
    model.RegisterPopup(&high);
    model.TriggerPopups();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(model.Popups().size(), 2u);
    busy = false;
    model.TriggerPopups();
    EXPECT_EQ(opened, Strings({"high"}));
    EXPECT_TRUE(model.Popups().empty());
}

class PopupTest : public ShellTesting::ShellTest {
protected:
    Text* LabelOf(Component* button) { return button->GetGameObject()->GetComponentInChildren<Text>(true); }
};

TEST_F(PopupTest, ASimplePopupRunsItsCallbackWhileStillShownAndIsDestroyedAfterItCloses) {
    bool shownDuringCallback = false;
    SimplePopup* popup = nullptr;
    // The callback captures the popup variable by reference, so it sees the pointer assigned after
    // DisplayDialog returns. That works because the callback runs at closing and not during the
    // call.
    popup = PopupManager::DisplayDialog("Title", "Body", 7, [&] { shownDuringCallback = popup->IsOpen(); });
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->Title()->GetText(), "Title");
    EXPECT_EQ(popup->Body()->GetText(), "Body");
    EXPECT_EQ(PopupManager::PopupContainer()->SortingOrder(), 7);
    EXPECT_EQ(stack->CurrentOpen(), popup);
    // The raw pointer is good until the Step below: closing marks the popup as not open at once,
    // while the object goes away later. The weak handle can still be asked after that.
    Weak<SimplePopup> handle(popup);
    stack->Close();
    EXPECT_TRUE(shownDuringCallback);
    EXPECT_FALSE(popup->IsOpen());
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(PopupTest, AnAlertKeepsTheBackKeyOffWhileOpenAndConfirmingClosesIt) {
    int confirms = 0;
    AlertPopup* alert = PopupManager::DisplayAlert(
        "Oops", "Try again", [&] { ++confirms; }, "Retry", 3);
    EXPECT_EQ(alert->UIId(), "generic_alert");
    EXPECT_EQ(LabelOf(alert->GetGameObject()->GetComponentInChildren<Button>())->GetText(), "Retry");
    // False means that the back key is switched off, so the key press that follows must leave the
    // alert open. After the confirm button it reads true before Step runs, so the key comes back
    // on closing and does not wait for destruction.
    EXPECT_FALSE(stack->HandleBackButton());
    PressBack();
    EXPECT_TRUE(alert->IsOpen());

    Weak<AlertPopup> handle(alert);
    alert->GetGameObject()->GetComponentInChildren<Button>()->Press();
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(stack->HandleBackButton());
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(PopupTest, DestroyingAnAlertThatHoldsTheBackKeyOffSwitchesItOnAgain) {
    AlertPopup* alert = PopupManager::DisplayAlert("Oops", "Try again", nullptr, "OK", 3);
    // The alert is destroyed without being closed first, so destruction itself has to switch the
    // back key on and take the alert off the stack's count.
    GameObject::DestroyImmediate(alert->GetGameObject());
    EXPECT_TRUE(stack->HandleBackButton());
    EXPECT_EQ(stack->OpenCloseableCount(), 0);
}

TEST_F(PopupTest, AConfirmationKeptAfterItClosesCanBeSetUpAndOpenedAgainWithNewCallbacks) {
    Strings calls;
    ConfirmationPopup* popup = PopupManager::DisplayConfirmation(
        "Leave?", "Progress is lost", [&] { calls.push_back("cancel-1"); },
        [&] { calls.push_back("confirm-1"); }, "Stay", "Leave", 4);
    // Without this the popup would be destroyed after its first close, and both the popup pointer
    // and the button pointers collected below would dangle in the second round.
    popup->SetDestroyOnClose(false);
    auto buttons = popup->GetGameObject()->GetComponentsInChildren<ButtonBehaviourUI>();
    ASSERT_EQ(buttons.size(), 3u);  // cancel, confirm, close
    EXPECT_EQ(LabelOf(buttons[0])->GetText(), "Stay");
    EXPECT_EQ(LabelOf(buttons[1])->GetText(), "Leave");
    // The close button counts as cancelling, so it runs the cancel callback.
    buttons[2]->Press();
    Step(2);
    EXPECT_EQ(calls, Strings({"cancel-1"}));
    EXPECT_FALSE(popup->IsOpen());

    // Setting up again swaps texts and callbacks but does not open the popup; that takes the
    // separate Open call. Pressing confirm then adds confirm-2 alone, so neither an old callback
    // nor the new cancel one runs on that close.
    popup->Setup(
        "Leave?", "Really", [&] { calls.push_back("cancel-2"); }, [&] { calls.push_back("confirm-2"); }, "No",
        "Yes");
    EXPECT_FALSE(popup->IsOpen());
    popup->Open();
    buttons[1]->Press();
    Step(2);
    EXPECT_EQ(calls, Strings({"cancel-1", "confirm-2"}));
    EXPECT_FALSE(popup->IsOpen());
    // Gives a delayed destruction one more frame to show itself before the popup is checked for
    // being alive.
    Step();
    EXPECT_FALSE(popup->IsDestroyed());
}

TEST_F(PopupTest, ThePopupCanvasSurvivesSceneLoadsAndIsMadeAgainOnceDestroyed) {
    Canvas* container = PopupManager::PopupContainer();
    EXPECT_EQ(PopupManager::PopupContainer(), container);
    EXPECT_EQ(container->GetGameObject()->GetScene(), SceneManager::DontDestroyOnLoadScene());
    // Destroying the canvas by hand leaves the manager with a dead object. The next request has to
    // notice this and build a new canvas instead of handing out the old one.
    GameObject::DestroyImmediate(container->GetGameObject());
    Canvas* again = PopupManager::PopupContainer();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsDestroyed());
}

TEST_F(PopupTest, EveryShellTemplateDrawsWithSpritesTheStylesDefine) {
    std::ifstream file(std::string(VELMORA_RESOURCES_DIR) + "/Sprites/styles.json");
    const auto styles = Quorvane::Json::Value::parse(file);
    for (const char* path :
         {"UI/CloseableUIManager", "OverlayManager", "UI/FullscreenRaycastBlocker", "Popups/PopupManager",
          "Popups/SimplePopup", "Popups/AlertPopup", "Popups/ConfirmationPopup"}) {
        GameObject* instance = Resources::Instantiate(path, canvasObject->GetTransform());
        ASSERT_NE(instance, nullptr) << path;
        // The true argument takes in images on inactive children as well. Images with an empty
        // sprite name have nothing to look up and are skipped.
        for (Image* image : instance->GetComponentsInChildren<Image>(true)) {
            if (!image->Sprite().empty()) {
                EXPECT_TRUE(styles.contains(image->Sprite())) << path << ": " << image->Sprite();
            }
        }
    }
}

}  // namespace
