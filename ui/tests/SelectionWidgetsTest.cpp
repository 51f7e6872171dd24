/*
 * Covers the checkbox, the tab strip and the cyclic picker, with input coming from scripted taps,
 * direct calls or simulated touches. The checkbox and the picker report what was asked for and
 * leave the state to their owner, so the tests record reports in lists or counters. The tab strip
 * relays the id of a tapped tab and switches looks when told which tab is active. Scripted taps
 * name a frame, so StepTo has to run past that frame before a result is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/controls/Checkbox.h"
#include "ui/controls/CyclicSelectionUI.h"
#include "ui/controls/TabButtonUI.h"
#include "ui/controls/TabSelectionUI.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

// A checkbox on an image with a button, plus a small child icon at the same centre. The two pairs
// of on and off objects have no parent, so their own active flags show directly what the checkbox
// did.
class CheckboxTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        auto* image = ImageAt("Music", {270, 480}, {100, 100});
        button = image->GetGameObject()->AddComponent<Button>();
        icon = ImageAt("Icon", {270, 480}, {10, 10}, image->GetTransform());
        for (int i = 0; i < 2; ++i) {
            ToggleableAsset asset;
            asset.enabledAsset = GameObject::Create("On" + std::to_string(i));
            asset.disabledAsset = GameObject::Create("Off" + std::to_string(i));
            assets.push_back(asset);
        }
        checkbox = image->GetGameObject()->AddComponent<Checkbox>();
        checkbox->SetTargets(assets);
        checkbox->OnClick().Add([this] { ++clicks; });
    }
    Button* button = nullptr;
    Image* icon = nullptr;
    Checkbox* checkbox = nullptr;
    std::vector<ToggleableAsset> assets;
    int clicks = 0;
};

TEST_F(CheckboxTest, SelectingShowsTheEnabledLooksAndHidesTheDisabledOnes) {
    checkbox->SetSelected(true);
    for (const auto& a : assets) {
        EXPECT_TRUE(a.enabledAsset->ActiveSelf());
        EXPECT_FALSE(a.disabledAsset->ActiveSelf());
    }
    // Selecting twice is not a toggle: the second call leaves the enabled looks on.
    checkbox->SetSelected(true);
    EXPECT_TRUE(assets[1].enabledAsset->ActiveSelf());
    checkbox->SetSelected(false);
    EXPECT_FALSE(assets[0].enabledAsset->ActiveSelf());
    EXPECT_TRUE(assets[0].disabledAsset->ActiveSelf());
    EXPECT_FALSE(checkbox->Selected());
}

TEST_F(CheckboxTest, AClickIsReportedAndLeavesTheStateToTheOwner) {
    // The tap reaches the listener once, but nothing here calls SetSelected, so the box stays
    // unselected. An owner that wants it to switch has to do so in its listener.
    Script(R"([{"type":"tap","frame":1,"x":270,"y":480}])");
    StepTo(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(checkbox->Selected());
}

TEST_F(CheckboxTest, SwitchingItOffDimsEveryGraphicAndBlocksClicks) {
    checkbox->SetInteractable(false);
    EXPECT_FALSE(checkbox->Interactable());
    // Dimming lowers alpha to 0.66 and leaves the colour white. It reaches the child icon as well
    // as the button's own image, and switching the box on again restores full white on the icon.
    EXPECT_EQ(icon->GetColor(), Color(1, 1, 1, 0.66f));
    EXPECT_EQ(button->GetComponent<Image>()->GetColor(), Color(1, 1, 1, 0.66f));
    Script(R"([{"type":"tap","frame":1,"x":270,"y":480}])");
    StepTo(3);
    EXPECT_EQ(clicks, 0);
    checkbox->SetInteractable(true);
    EXPECT_EQ(icon->GetColor(), Color::White());
}

// Three tabs of 180 pixels fill the 540 wide strip, with centres at 90, 270 and 450. Ids go to
// tabs by position, so Tab0 has 10, Tab1 has 20 and Tab2 has 30.
class TabsTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        auto* strip = Rect("Strip", {270, 900}, {540, 100});
        std::vector<TabButtonUI*> list;
        for (int i = 0; i < 3; ++i) {
            auto* image = ImageAt("Tab" + std::to_string(i), {90.0f + 180 * i, 900}, {180, 100}, strip);
            auto* b = image->GetGameObject()->AddComponent<ButtonBehaviourUI>();
            b->SetFeedbackOptions(ButtonFeedbackOptions::None);
            auto* active = GameObject::Create("Active", image->GetTransform());
            auto* inactive = GameObject::Create("Inactive", image->GetTransform());
            auto* label = GameObject::CreateWith<RectTransform>("Label", inactive->GetTransform());
            // The label starts inactive, so it can be reached only by a search that includes
            // inactive children.
            label->SetActive(false);
            label->AddComponent<Text>();
            auto* badge = GameObject::Create("Badge", active->GetTransform());
            auto* tab = image->GetGameObject()->AddComponent<TabButtonUI>();
            tab->SetParts(b, active, inactive, badge, nullptr);
            list.push_back(tab);
        }
        tabs = strip->GetGameObject()->AddComponent<TabSelectionUI>();
        tabs->SetTabs(list);
        // Setup checks the ids against the tabs already given, so SetTabs has to come first.
        tabs->Setup({10, 20, 30});
        // The local list hides the member of the same name, so the tabs are copied over for the
        // test bodies.
        this->list = list;
    }
    TabSelectionUI* tabs = nullptr;
    std::vector<TabButtonUI*> list;
};

TEST_F(TabsTest, AClickedTabIsRelayedWithItsId) {
    std::vector<int> selected;
    tabs->OnTabSelected().Add([&](int id) { selected.push_back(id); });
    Script(R"([{"type":"tap","frame":1,"target":"Tab1"},{"type":"tap","frame":4,"target":"Tab2"}])");
    StepTo(6);
    EXPECT_EQ(selected, (std::vector<int>{20, 30}));
}

TEST_F(TabsTest, AClickWithNoListenerLogsAWarning) {
    // The capture has to exist before the tap, since the warning is logged while the click is
    // handled.
    EngineTesting::LogCapture log;
    Script(R"([{"type":"tap","frame":1,"target":"Tab0"}])");
    StepTo(3);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No listeners for OnTabSelected"));
}

TEST_F(TabsTest, SettingTheActiveTabSwitchesTheLooks) {
    tabs->SetTabAsActive(20);
    EXPECT_TRUE(list[1]->GetTransform()->Find("Active")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(list[1]->GetTransform()->Find("Inactive")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(list[0]->GetTransform()->Find("Active")->GetGameObject()->ActiveSelf());
    // An id that no tab has is accepted here and leaves every tab with its inactive look, whereas
    // GetTabById and HideTab throw for an unknown id.
    tabs->SetTabAsActive(99);
    for (auto* tab : list)
        EXPECT_FALSE(tab->GetTransform()->Find("Active")->GetGameObject()->ActiveSelf());
}

// The strip's flag is derived from its tabs: with 10 and 20 off it is still on because of 30, and
// it goes off with the last one. Setting the flag on the strip works the other way and passes the
// value down to the tabs.
TEST_F(TabsTest, TheStripIsInteractableWhileAnyTabIs) {
    tabs->SetTabInteractable(10, false);
    tabs->SetTabInteractable(20, false);
    EXPECT_TRUE(tabs->Interactable());
    tabs->SetTabInteractable(30, false);
    EXPECT_FALSE(tabs->Interactable());
    tabs->SetInteractable(true);
    EXPECT_TRUE(list[0]->Interactable());
}

TEST_F(TabsTest, IdOperationsFailOnAnUnknownIdAndSetupOnTooFewIds) {
    EXPECT_THROW(tabs->GetTabById(5), InvalidOperationException);
    EXPECT_THROW(tabs->HideTab(5), InvalidOperationException);
    // Two ids are too few for three tabs. The failed call leaves the earlier ids in place, as
    // hiding tab 30 right after it still works.
    EXPECT_THROW(tabs->Setup({1, 2}), ArgumentOutOfRangeException);
    tabs->HideTab(30);
    EXPECT_FALSE(list[2]->GetGameObject()->ActiveSelf());
    tabs->ShowTab(30);
    EXPECT_TRUE(list[2]->GetGameObject()->ActiveSelf());
}

TEST_F(TabsTest, ColoursReachOnlyTheInactiveLabelAndBadgesShowWhenPresent) {
    tabs->SetColors(Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1));
    auto* label =
        list[0]->GetTransform()->Find("Inactive")->GetGameObject()->GetComponentInChildren<Text>(true);
    // The third colour is the one that lands on the label under Inactive, even though that label's
    // object is switched off.
    EXPECT_EQ(label->GetColor(), Color(0, 0, 1));
    list[0]->SetNotificationActive(false);
    EXPECT_FALSE(list[0]->GetTransform()->Find("Active")->Find("Badge")->GetGameObject()->ActiveSelf());
}

/// A named element that may be selectable.
struct Choice : ISelectableElement {
    Choice(std::string name, bool selectable) : name(std::move(name)), selectable(selectable) {}
    bool IsSelectable() const override { return selectable; }
    // Gives the names that appear in the picker's out of range message.
    std::string ToString() const { return name; }
    std::string name;
    bool selectable;
};
using ChoicePtr = std::shared_ptr<Choice>;

// Drives a picker over a list that the fixture owns. The picker never stores the new choice as
// current; it reports a target, and the chosen names collected here are what the tests compare.
class CyclicSelectionTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        auto* go = GameObject::CreateWith<RectTransform>("Picker", canvasObject->GetTransform());
        picker = go->AddComponent<CyclicSelectionUI<ChoicePtr>>();
        next = ImageAt("Next", {500, 480}, {60, 60}, go->GetTransform())
                   ->GetGameObject()
                   ->AddComponent<Button>();
        previous = ImageAt("Previous", {40, 480}, {60, 60}, go->GetTransform())
                       ->GetGameObject()
                       ->AddComponent<Button>();
        picker->SetArrowButtons(next, previous);
        picker->OnTargetChanged().Add([this](const ChoicePtr& c) { chosen.push_back(c->name); });
    }
    // The picker gets functions instead of data: one returns the list by reference, one the
    // current element and one compares two elements. A later change of currentIndex is therefore
    // seen without another Setup. The list has to be stored before Setup, which already uses it to
    // decide whether the arrows show. Elements are compared by pointer, so two choices with equal
    // names would still differ.
    void Over(std::vector<ChoicePtr> list, int current) {
        elements = std::move(list);
        currentIndex = current;
        picker->Setup([this]() -> const std::vector<ChoicePtr>& { return elements; },
                      [this] { return elements.at(static_cast<std::size_t>(currentIndex)); },
                      [](const ChoicePtr& a, const ChoicePtr& b) { return a == b; });
    }
    static std::vector<ChoicePtr> ABC(bool aSelectable = true) {
        return {std::make_shared<Choice>("A", aSelectable), std::make_shared<Choice>("B", true),
                std::make_shared<Choice>("C", true)};
    }
    CyclicSelectionUI<ChoicePtr>* picker = nullptr;
    Button* next = nullptr;
    Button* previous = nullptr;
    std::vector<ChoicePtr> elements;
    int currentIndex = 0;
    std::vector<std::string> chosen;
};

TEST_F(CyclicSelectionTest, NextAndPreviousWrapAroundTheList) {
    // The current index stays 2 through all three calls. Next goes from C past the end to A,
    // previous goes to B, and the last call reports C itself.
    Over(ABC(), 2);
    picker->GoToNextElement();
    picker->GoToPreviousElement();
    picker->GoToCurrentElement();
    EXPECT_EQ(chosen, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(CyclicSelectionTest, AnElementThatIsNotSelectableIsSkippedInTheDirectionOfTheMove) {
    // Going back from B meets A, which is not selectable, so the search continues in the same
    // direction and wraps to C. Going forward from C skips A again and ends at B.
    Over(ABC(false), 1);
    picker->GoToPreviousElement();
    currentIndex = 2;
    picker->GoToNextElement();
    EXPECT_EQ(chosen, (std::vector<std::string>{"C", "B"}));
}

TEST_F(CyclicSelectionTest, WithNothingSelectableTheTargetItselfIsChosen) {
    Over({std::make_shared<Choice>("A", false), std::make_shared<Choice>("B", false)}, 0);
    // The search has to end even if no element qualifies. It then falls back to the plain
    // neighbour, here B at index 1.
    picker->GoToNextElement();
    EXPECT_EQ(chosen, std::vector<std::string>{"B"});
}

TEST_F(CyclicSelectionTest, AOneElementListHidesTheArrowsAndOnlyGoesToTheCurrentElement) {
    Over({std::make_shared<Choice>("A", true)}, 0);
    EXPECT_FALSE(next->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(previous->GetGameObject()->ActiveSelf());
    // With one element a move has nowhere to go, so next and previous report nothing and the
    // single A comes from the call for the current element.
    picker->GoToNextElement();
    picker->GoToPreviousElement();
    picker->GoToCurrentElement();
    EXPECT_EQ(chosen, std::vector<std::string>{"A"});
}

TEST_F(CyclicSelectionTest, TheArrowButtonsMoveAndADisabledPickerIgnoresThem) {
    Over(ABC(), 0);
    EXPECT_TRUE(next->GetGameObject()->ActiveSelf());
    Script(R"([{"type":"tap","frame":1,"target":"Next"},{"type":"tap","frame":3,"target":"Previous"}])");
    StepTo(5);
    // Both taps start from A, because the current index never changes: next gives B and previous
    // wraps to C. Of the two calls made on the disabled picker one is still reported, which takes
    // the count from 2 to 3.
    EXPECT_EQ(chosen, (std::vector<std::string>{"B", "C"}));
    picker->SetEnabled(false);
    picker->GoToNextElement();
    picker->GoToCurrentElement();
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(CyclicSelectionTest, MovesWaitForATransitionWhenOneIsAskedFor) {
    Over(ABC(), 0);
    // With the animation no longer disabled, a move is not reported at once. The call for the
    // current element is, so A is the only name so far.
    picker->SetDisableTransitionAnimation(false);
    picker->GoToNextElement();
    picker->GoToCurrentElement();
    EXPECT_EQ(chosen, std::vector<std::string>{"A"});
}

TEST_F(CyclicSelectionTest, ACurrentElementOutsideTheListIsAnError) {
    Over(ABC(), 0);
    // This element is in no list, and comparison by pointer cannot match it. The move fails with
    // an error naming the element, the candidates and the offset, which is 1 for next.
    auto stranger = std::make_shared<Choice>("Z", true);
    picker->Setup([this]() -> const std::vector<ChoicePtr>& { return elements; },
                  [stranger] { return stranger; },
                  [](const ChoicePtr& a, const ChoicePtr& b) { return a == b; });
    try {
        picker->GoToNextElement();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "Offset out of range. Current Element: Z Possible Elements: [A, B, C] Offset: 1");
    }
}

TEST_F(CyclicSelectionTest, ClearlyHorizontalSwipesMoveAndOthersAreIgnored) {
    Over(ABC(), 0);
    // Sends one complete touch: the start, a move to the midpoint and the end. The first swipe
    // below passes through (200, 125).
    auto swipe = [this](Vector2 from, Vector2 to) {
        picker->Swipe()->TouchBegan(from);
        picker->Swipe()->TouchMoved((from + to) * 0.5f);
        picker->Swipe()->TouchEnded(to);
    };
    swipe({100, 100}, {300, 150});  // right: previous
    swipe({300, 100}, {100, 90});   // left: next
    swipe({100, 100}, {300, 250});  // diagonal
    swipe({100, 100}, {110, 400});  // vertical
    swipe({100, 100}, {104, 100});  // too short
    // The first swipe goes back from A and wraps to C, the second goes forward to B. The other
    // three add nothing: 200 across with 150 up is too slanted, 10 with 300 is vertical, and 4
    // pixels are too few.
    EXPECT_EQ(chosen, (std::vector<std::string>{"C", "B"}));
}

}  // namespace
