/*
 * Exercises the parts that surround the screen stack: the overlay drawn behind screens, the
 * raycast blocker, the close button, tag-driven visibility, mutually exclusive UIs and the colour
 * themes. The fixtures build on ShellTest, whose SetUp creates the session, stack and tag registry
 * and publishes them through UISessionServices, so each override calls it before making its own
 * objects. Screens from MakeScreen start inactive and append their id to `closed` when they close;
 * tests read that list to see what closed and in which order. The non-stackable and default-colour
 * tests need no session and stand outside the fixtures.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "ui/shell/BlackOverlayManager.h"
#include "ui/shell/CloseButton.h"
#include "ui/shell/ColoredFullscreenUI.h"
#include "ui/shell/FullscreenRaycastBlocker.h"
#include "ui/shell/FullscreenUIColorDatabase.h"
#include "ui/shell/INonStackableUI.h"
#include "ui/shell/NonStackableUIController.h"
#include "ui/tests/ShellTestSupport.h"

using namespace Engine;
using ShellTesting::TestScreen;
using Strings = std::vector<std::string>;

namespace {

class ShellOverlayTest : public ShellTesting::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Instantiated under the session root, the place the overlay is expected to return to once
        // no overlay screen is open.
        overlay = Resources::Instantiate("OverlayManager", sessionRoot->GetTransform())
                      ->GetComponent<BlackOverlayManager>();
        // Published in the session services before a test opens its first screen, just as
        // ShellTest does with the stack.
        services.overlay = overlay;
    }
    bool OverlayShown() const { return overlay->Overlay()->GetGameObject()->ActiveSelf(); }
    Transform* OverlayParent() const { return overlay->Overlay()->GetTransform()->Parent(); }
    BlackOverlayManager* overlay = nullptr;
};

TEST_F(ShellOverlayTest, StartsHiddenAndNotTappable) {
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(overlay->CloseButtonInteractable());
}

TEST_F(ShellOverlayTest, FollowsTheLatestOverlayScreenAndParksUnderTheSessionWhenTheLastCloses) {
    TestScreen* first = MakeScreen("first");
    // The argument decides whether the overlay's own close button can be tapped: true here makes
    // it interactable, false for "second" turns it off.
    first->Open(true);
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(overlay->CloseButtonInteractable());
    // The overlay moves under the screen's own parent, because sibling order only decides drawing
    // between children of one parent.
    EXPECT_EQ(OverlayParent(), first->GetTransform()->Parent());
    // Drawn just behind the screen.
    EXPECT_EQ(overlay->Overlay()->GetTransform()->GetSiblingIndex() + 1,
              first->GetTransform()->GetSiblingIndex());

    TestScreen* second = MakeScreen("second");
    second->Open(false);
    EXPECT_FALSE(overlay->CloseButtonInteractable());
    EXPECT_EQ(overlay->Overlay()->GetTransform()->GetSiblingIndex() + 1,
              second->GetTransform()->GetSiblingIndex());

    // Closing "second" has to hand the overlay back to "first", so the manager must remember the
    // earlier overlay screens and not just the latest.
    second->Close();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(overlay->Overlay()->GetTransform()->GetSiblingIndex() + 1,
              first->GetTransform()->GetSiblingIndex());
    EXPECT_FALSE(overlay->CloseButtonInteractable());  // keeps the flag of the latest EnableOverlay

    first->Close();
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(OverlayParent(), sessionRoot->GetTransform());
    EXPECT_TRUE(overlay->Closeables().empty());
}

// A scene's teardown can destroy open screens before the overlay: the overlay must not reach them.
TEST_F(ShellOverlayTest, ScreensDestroyedWhileOpenAreForgottenAndTheOverlayGoesSafely) {
    // "second" is destroyed without a call to Close, so closing "first" must find no other screen
    // to move the overlay behind. A leftover entry would keep the overlay shown and `Closeables()`
    // non-empty.
    TestScreen* first = MakeScreen("first");
    first->Open(true);
    TestScreen* second = MakeScreen("second");
    second->Open(true);
    Engine::GameObject::DestroyImmediate(second->GetGameObject());
    first->Close();
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(overlay->Closeables().empty());

    // Here the screen and then the overlay manager are destroyed with nothing in between. No
    // expectation follows: the test passes if neither teardown touches an object that is already
    // gone.
    TestScreen* third = MakeScreen("third");
    third->Open(true);
    Engine::GameObject::DestroyImmediate(third->GetGameObject());
    Engine::GameObject::DestroyImmediate(overlay->GetGameObject());
}

TEST_F(ShellOverlayTest, ATapOnTheOverlayClosesTheTopScreenWhateverItIs) {
    TestScreen* popup = MakeScreen("popup");
    popup->Open(true);
    // "plain" opens without the overlay, so the overlay still belongs to "popup". The tap
    // nevertheless closes "plain", because it acts on the top of the stack and not on the screen
    // the overlay stands behind.
    OpenScreen("plain");
    overlay->Overlay()->GetGameObject()->GetComponent<Button>()->Press();
    EXPECT_EQ(closed, Strings({"plain"}));
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(ShellOverlayTest, AClosedScreenThatIsNoOverlayScreenIsAnInvalidCast) {
    // Implements ICloseable and nothing more, so it is a valid argument for DisableOverlay but not
    // an overlay screen. The call must throw instead of ignoring it.
    struct Plain : ICloseable {
        std::string UIId() const override { return "plain"; }
        Event<ICloseable*>& CloseableOnClose() override { return event; }
        bool CanClose() const override { return true; }
        void SetCanClose(bool) override {}
        bool IsOpen() const override { return false; }
        int Priority() const override { return -1; }
        void SetPriority(int) override {}
        void Close() override {}
        void OnClosed() override {}
        Event<ICloseable*> event;
    } plain;
    EXPECT_THROW(overlay->DisableOverlay(&plain), InvalidCastException);
}

class ShellBlockerTest : public ShellTesting::ShellTest {};

TEST_F(ShellBlockerTest, TheRaycastBlockerLeavesTheBackKeyOnAfterItIsDisabled) {
    auto* blocker = Resources::Instantiate("UI/FullscreenRaycastBlocker", sessionRoot->GetTransform())
                        ->GetComponent<FullscreenRaycastBlocker>();
    EXPECT_FALSE(blocker->GetGameObject()->ActiveSelf());
    EXPECT_EQ(blocker->GetComponent<Canvas>()->GetRenderMode(), RenderMode::ScreenSpaceCamera);
    // Switched off first so that the next expectation proves something: Enable(false) must itself
    // turn back-key handling on, not merely leave it alone.
    stack->SetHandleBackButton(false);
    blocker->Enable(false);
    EXPECT_TRUE(stack->HandleBackButton());
    // The argument says whether the back key is blocked along with the taps: true turns the
    // stack's handling off.
    blocker->Enable(true);
    EXPECT_TRUE(blocker->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(stack->HandleBackButton());
    // Disable switches handling on outright. It does not bring back the value from before Enable,
    // so a caller that had turned the back key off must do so again afterwards.
    blocker->Disable();
    EXPECT_FALSE(blocker->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(stack->HandleBackButton());
}

class ShellCloseButtonTest : public ShellTesting::ShellTest {
protected:
    // A screen with a close button two levels down; the button wakes when the screen first opens.
    void SetUp() override {
        ShellTest::SetUp();
        screen = MakeScreen("screen");
        GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", screen->GetTransform());
        GameObject* go = GameObject::CreateWith<RectTransform>("Close", panel->GetTransform());
        // The screen is still inactive here, so both components stay asleep until Open activates
        // it. That lets a test set an override either before or after the button wakes.
        button = go->AddComponent<Button>();
        closeButton = go->AddComponent<CloseButton>();
    }
    TestScreen* screen = nullptr;
    Button* button = nullptr;
    CloseButton* closeButton = nullptr;
};

TEST_F(ShellCloseButtonTest, ClosesItsScreenUntilOverriddenAndAgainAfterTheReset) {
    screen->Open();
    button->Press();
    EXPECT_EQ(closed, Strings({"screen"}));

    int overrides = 0;
    screen->Open();
    // By now the button is awake and bound to closing its screen. The override has to replace that
    // action: the press counts once and the screen stays open.
    closeButton->OverrideClose([&] { ++overrides; });
    button->Press();
    EXPECT_EQ(overrides, 1);
    EXPECT_TRUE(screen->IsOpen());

    // After the reset the default action is back and the override is gone, so the count stays at 1
    // while the screen closes.
    closeButton->ResetOverrides();
    button->Press();
    EXPECT_EQ(overrides, 1);
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(ShellCloseButtonTest, AnOverrideSetBeforeTheButtonWakesIsTheOnlyActionBound) {
    int overrides = 0;
    // Set while the button is still asleep. Waking must not bind the default close as well, or the
    // press below would both count and close the screen.
    closeButton->OverrideClose([&] { ++overrides; });
    screen->Open();
    button->Press();
    EXPECT_EQ(overrides, 1);
    EXPECT_TRUE(screen->IsOpen());
    closeButton->SetInteractable(false);
    EXPECT_FALSE(button->Interactable());
}

// An element with a fixed set of tags. They arrive through the constructor because the registry
// may ask for them as soon as the component is added. UITags returns a pointer into the element,
// valid only while the element lives.
class TaggedElement : public BaseTaggedUI {
public:
    explicit TaggedElement(std::set<std::string> tags) : tags(std::move(tags)) {}
    const std::set<std::string>* UITags() const override { return &tags; }

private:
    std::set<std::string> tags;
};

class ShellUITagTest : public ShellTesting::ShellTest {
protected:
    TaggedElement* MakeTagged(const std::string& name, std::set<std::string> elementTags) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, canvasObject->GetTransform());
        return go->AddComponent<TaggedElement>(std::move(elementTags));
    }
};

TEST_F(ShellUITagTest, AnElementWhoseFirstTagIsOffIsHiddenAtOnceAndShownWhenItsSecondTagTurnsOn) {
    // Recorded as off before the element exists, so that the element finds the tag off when it
    // registers and is hidden at once.
    tags.SetTagActive("TopBar", false);
    TaggedElement* element = MakeTagged("Settings", {"TopBar", "Tutorial"});
    EXPECT_FALSE(element->GetGameObject()->ActiveSelf());
    // Nobody set "Tutorial" explicitly: creating the element recorded it as on. It still did not
    // save the element from being hidden by "TopBar".
    EXPECT_TRUE(tags.IsTagActive("Tutorial"));

    std::vector<bool> changes;
    element->OnActiveChanged().Add([&](bool active) { changes.push_back(active); });
    // "TopBar" is still off, yet the element appears: the tag that was just set decides, not the
    // combination of the element's tags. The listener hears a single change.
    tags.SetTagActive("Tutorial", true);
    EXPECT_TRUE(element->GetGameObject()->ActiveSelf());
    EXPECT_EQ(changes, std::vector<bool>({true}));
}

TEST_F(ShellUITagTest, TagsNeverRecordedAreOffAndScreensNeverJoinTheRegistry) {
    EXPECT_FALSE(tags.IsTagActive("BottomBar"));
    // An empty set has no tag that could be on, so the answer is false.
    EXPECT_FALSE(tags.IsAnyTagActive({}));
    TestScreen* screen = OpenScreen("screen");
    // Creating the element records "BottomBar" as on, which is why the next query succeeds
    // although "Unknown" was never recorded.
    MakeTagged("Bar", {"BottomBar"});
    EXPECT_TRUE(tags.IsAnyTagActive({"Unknown", "BottomBar"}));
    tags.SetTagActive("BottomBar", false);
    EXPECT_TRUE(screen->IsOpen());
}

TEST_F(ShellUITagTest, ADestroyedElementLeavesTheRegistry) {
    TaggedElement* element = MakeTagged("Bar", {"BottomBar"});
    // Shares the tag with the destroyed element, so its hiding proves that the registry still
    // reaches the survivors.
    TaggedElement* other = MakeTagged("Other", {"BottomBar"});
    GameObject::DestroyImmediate(element->GetGameObject());
    tags.SetTagActive("BottomBar", false);  // would touch the destroyed element if it were still listed
    EXPECT_FALSE(other->GetGameObject()->ActiveSelf());
}

// Counts Close calls and lets a test raise the open event by hand. Close raises nothing itself, so
// the counts come from the controller alone.
class FakeNonStackable : public INonStackableUI {
public:
    Event<INonStackableUI*>& OnOpen() override { return opened; }
    void Close() override { ++closes; }
    void RaiseOpen() { opened.Invoke(this); }
    Event<INonStackableUI*> opened;
    int closes = 0;
};

TEST(ShellNonStackableTest, OpeningOneClosesEveryOtherUntilDisposed) {
    FakeNonStackable a, b, c;
    // The null entry must be skipped. When b opens, a and c on either side of it and of the null
    // are each closed once, and b is left alone.
    NonStackableUIController controller({&a, &b, nullptr, &c});
    b.RaiseOpen();
    EXPECT_EQ(a.closes, 1);
    EXPECT_EQ(b.closes, 0);
    EXPECT_EQ(c.closes, 1);
    controller.Dispose();
    a.RaiseOpen();
    EXPECT_EQ(b.closes, 0);
    // Dispose must remove the controller's subscription, not just ignore later events; otherwise
    // the event would keep a handler after the controller is gone.
    EXPECT_EQ(a.opened.Count(), 0u);
}

class TestColoredScreen : public ColoredFullscreenUI {
public:
    std::string UIId() const override { return "colored"; }
};

class ShellColorThemeTest : public ShellTesting::ShellTest {
protected:
    void TearDown() override {
        Resources::SetRoot(previousRoot);
        ShellTest::TearDown();
    }
    // Read while the fixture is being constructed, before a SetUp moves the root. It hides the
    // ShellTest member of the same name, which holds the same path.
    std::filesystem::path previousRoot = Resources::Root();
};

TEST_F(ShellColorThemeTest, TheShippedColourThemesCoverEveryThemeAndPaintAScreen) {
    Resources::SetRoot(VELMORA_RESOURCES_DIR);
    const FullscreenUIColorDatabase* database = FullscreenUIColorDatabase::Instance();
    ASSERT_NE(database, nullptr);
    // Ids 1 to 15 must each have an entry, while 0 has none and throws instead of falling back to
    // a default theme.
    for (int id = 1; id <= 15; ++id)
        EXPECT_NO_THROW(database->GetById(static_cast<FullscreenUIColors>(id))) << id;
    EXPECT_THROW(database->GetById(static_cast<FullscreenUIColors>(0)), InvalidOperationException);

    auto* go = GameObject::CreateWith<RectTransform>("Colored", canvasObject->GetTransform());
    auto* background = ImageAt("Background", {270, 480}, {540, 960}, go->GetTransform());
    auto* pattern = ImageAt("Pattern", {270, 480}, {540, 960}, go->GetTransform());
    auto* screen = go->AddComponent<TestColoredScreen>();
    // The third part is null, so SetColor has to work with just the background and the pattern.
    screen->SetParts(background, pattern, nullptr);
    screen->SetColor(FullscreenUIColors::Blue);
    const FullscreenUIColorDatabaseEntry& blue = database->GetById(FullscreenUIColors::Blue);
    EXPECT_EQ(background->GetColor(), blue.BackgroundColor());
    EXPECT_EQ(pattern->GetColor(), blue.PatternColor());
    // Guards against a database that answers with one colour for every theme, which would satisfy
    // the comparisons above.
    EXPECT_NE(blue.BackgroundColor(), database->GetById(FullscreenUIColors::Red).BackgroundColor());
}

// The entry gives only a font colour. The missing pattern colour reads as white, while the black
// font shows that a given colour is kept and not replaced by the default.
TEST(ShellColorDatabaseTest, ColoursMissingFromAnEntryAreWhite) {
    auto database = Quorvane::Json::Deserialize<FullscreenUIColorDatabase>(
        R"({"entries":[{"id":9,"fontColor":{"r":0,"g":0,"b":0,"a":1}}]})");
    const FullscreenUIColorDatabaseEntry& entry = database.GetById(FullscreenUIColors::DarkBlue);
    EXPECT_EQ(entry.PatternColor(), Color::White());
    EXPECT_EQ(entry.FontColor(), Color::Black());
}

}  // namespace
