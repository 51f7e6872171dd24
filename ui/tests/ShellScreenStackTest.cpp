/*
 * Pins down how the stack of open screens behaves: back key, closing order, calls made from within
 * close handlers, priorities and destroyed screens. Screens are opened through OpenScreen, which
 * puts them on the real CloseableUIManager, and two records tell what happened: `closed` lists ids
 * in closing order, and `closeOperations` counts how often the stack reported a finished close.
 * One operation may close several screens or none. Both records run on through a test, so later
 * expectations include the earlier steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Exceptions.h"
#include "engine/input/Input.h"
#include "ui/tests/ShellTestSupport.h"

using namespace Engine;
using ShellTesting::TestScreen;
using Strings = std::vector<std::string>;

namespace {

class ShellScreenStackTest : public ShellTesting::ShellTest {};

TEST_F(ShellScreenStackTest, BackKeyWithNoScreenOpenRaisesEmptyCloseOnceAndClosesNothing) {
    int emptyCloses = 0;
    stack->OnEmptyClose().Add([&] { ++emptyCloses; });
    // PressBack steps one frame with the key down and one with it up, so a single report also
    // shows that the press is not counted again on release.
    PressBack();
    EXPECT_EQ(emptyCloses, 1);
    EXPECT_EQ(closeOperations, 0);
}

TEST_F(ShellScreenStackTest, BackKeyClosesOnlyTheTopScreenAndCloseAllClosesTheRestFromTheTopDown) {
    OpenScreen("a");
    OpenScreen("b");
    TestScreen* c = OpenScreen("c");
    EXPECT_EQ(stack->CurrentOpen(), c);
    PressBack();
    EXPECT_EQ(closed, Strings({"c"}));
    EXPECT_FALSE(c->IsOpen());
    EXPECT_EQ(StackIds(), Strings({"a", "b"}));

    OpenScreen("d");
    // The list still holds "c" from the back key; CloseAll then adds d, b and a, from the top
    // down.
    stack->CloseAll();
    EXPECT_EQ(closed, Strings({"c", "d", "b", "a"}));
    EXPECT_FALSE(stack->AnyCloseableOpen());
    EXPECT_EQ(stack->CurrentOpen(), nullptr);
}

TEST_F(ShellScreenStackTest, TheBackKeyIsIgnoredWhileItIsNotHandled) {
    OpenScreen("a");
    stack->SetHandleBackButton(false);
    PressBack();
    EXPECT_EQ(StackIds(), Strings({"a"}));
}

TEST_F(ShellScreenStackTest, ClosingALowerScreenClosesEveryScreenAboveItFirstUnlessItClosesAlone) {
    TestScreen* a = OpenScreen("a");
    TestScreen* b = OpenScreen("b");
    OpenScreen("c");
    OpenScreen("d");
    // Closes d and c before b itself, and all three count as a single operation.
    b->Close();
    EXPECT_EQ(closed, Strings({"d", "c", "b"}));
    EXPECT_EQ(StackIds(), Strings({"a"}));

    OpenScreen("e");
    // With the flag off, a leaves from under e without disturbing it. That is the second
    // operation.
    a->SetCloseEverythingOnTop(false);
    a->Close();
    EXPECT_EQ(StackIds(), Strings({"e"}));
    EXPECT_EQ(closeOperations, 2);
}

// One way of closing a locked screen, with what should close and what should stay. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct CanCloseCase {
    const char* name;
    bool everythingOnTop;
    Strings expectedClosed;
    Strings expectedStack;
};

class ShellCanCloseTest : public ShellTesting::ShellTest,
                          public ::testing::WithParamInterface<CanCloseCase> {};

TEST_P(ShellCanCloseTest, AScreenThatMayNotCloseStopsTheCloseAtItself) {
    const CanCloseCase& c = GetParam();
    OpenScreen("a");
    TestScreen* locked = OpenScreen("locked", -1, c.everythingOnTop);
    OpenScreen("c");
    OpenScreen("d");
    locked->SetCanClose(false);
    // Alone, nothing closes at all. With everything on top, d and c are gone before the locked
    // screen is reached and they do not come back. Either way the stack reports one finished
    // operation.
    locked->Close();
    EXPECT_EQ(closed, c.expectedClosed);
    EXPECT_EQ(StackIds(), c.expectedStack);
    EXPECT_TRUE(locked->IsOpen());
    EXPECT_EQ(closeOperations, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ShellCanCloseTest,
    ::testing::Values(CanCloseCase{"Alone", false, {}, {"a", "locked", "c", "d"}},
                      CanCloseCase{"WithEverythingOnTop", true, {"d", "c"}, {"a", "locked"}}),
    [](const ::testing::TestParamInfo<CanCloseCase>& info) { return std::string(info.param.name); });

TEST_F(ShellScreenStackTest, AScreenOpenedFromACloseHandlerJoinsTheStackWhenTheCloseEndsAndStopsIt) {
    OpenScreen("a");
    TestScreen* b = OpenScreen("b");
    TestScreen* c = OpenScreen("c");
    TestScreen* late = MakeScreen("late");
    c->OnClose().Add([&] {
        late->Open();
        // Inside the handler c has already left the stack, and "late" is only queued. Adding it at
        // once would change the stack while the close is still working through it.
        EXPECT_EQ(StackIds(), Strings({"a", "b"}));
    });
    b->Close();
    // The close of everything above b stopped once "late" was queued: b itself stays open.
    EXPECT_EQ(closed, Strings({"c"}));
    EXPECT_EQ(StackIds(), Strings({"a", "b", "late"}));
    EXPECT_EQ(closeOperations, 1);
}

TEST_F(ShellScreenStackTest, AScreenReopenedInItsOwnCloseHandlerStaysOnTheStackOnce) {
    OpenScreen("a");
    TestScreen* b = OpenScreen("b");
    bool reopened = false;
    b->OnClose().Add([&] {
        // Reopens only the first time; without the flag, every later close of b would open it
        // again.
        if (!reopened) {
            reopened = true;
            b->Open();
        }
    });
    b->Close();
    EXPECT_TRUE(b->IsOpen());
    EXPECT_EQ(StackIds(), Strings({"a", "b"}));
}

TEST_F(ShellScreenStackTest, ACloseRequestedFromACloseHandlerRunsNestedAndEndsTheOuterClose) {
    // Set to close alone, so that the nested close further down removes a and leaves b and c above
    // it.
    TestScreen* a = OpenScreen("a", -1, false);
    OpenScreen("b");
    OpenScreen("c");
    TestScreen* d = OpenScreen("d");
    d->OnClose().Add([&] {
        // Runs as its own operation inside the outer one, hence two in total. "d" comes first in
        // `closed` because the recording handler from MakeScreen was added before this one.
        a->Close();
        d->Close();  // the screen being closed ignores a second close
    });
    stack->CloseAll();
    // The outer close-everything stopped after its pass that closed d.
    EXPECT_EQ(closed, Strings({"d", "a"}));
    EXPECT_EQ(StackIds(), Strings({"b", "c"}));
    EXPECT_EQ(closeOperations, 2);
    // An ordinary close must work again afterwards: it takes just the top screen, c.
    stack->Close();
    EXPECT_EQ(StackIds(), Strings({"b"}));
}

TEST_F(ShellScreenStackTest, AFailingCloseIsLoggedAndTheOperationStillEnds) {
    EngineTesting::LogCapture log;
    OpenScreen("a");
    TestScreen* b = OpenScreen("b");
    OpenScreen("c");
    // c above has already closed when this throws. The exception must not escape from Close; it is
    // logged, b still leaves the stack, and the operation is still reported as finished.
    b->OnClose().Add([] { throw InvalidOperationException("broken handler"); });
    b->Close();
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to close b (TestScreen)"));
    EXPECT_TRUE(log.Contains(LogType::Exception, "broken handler"));
    EXPECT_EQ(closeOperations, 1);
    EXPECT_EQ(StackIds(), Strings({"a"}));
    // The stack is idle again: the next close runs normally.
    OpenScreen("d");
    stack->Close();
    EXPECT_EQ(StackIds(), Strings({"a"}));
}

TEST_F(ShellScreenStackTest, EachOpeningIsReportedOnceWithTheScreenItOpenedOver) {
    TestScreen* a = OpenScreen("a");
    OpenScreen("b");
    // Already open, so this call neither adds a second entry nor reports another opening.
    a->Open();
    a->GetGameObject()->SetActive(false);
    a->GetGameObject()->SetActive(true);  // deactivated directly, a stays on the stack
    // Each record pairs the opened id with the id of the screen below it: none for a, and "a" for
    // b.
    ASSERT_EQ(services.openedScreens.size(), 2u);
    EXPECT_EQ(services.openedScreens[0].first, "a");
    EXPECT_FALSE(services.openedScreens[0].second.has_value());
    EXPECT_EQ(services.openedScreens[1].first, "b");
    EXPECT_EQ(services.openedScreens[1].second, std::optional<std::string>("a"));
    EXPECT_EQ(StackIds(), Strings({"a", "b"}));
}

TEST_F(ShellScreenStackTest, OpeningNoScreenIsLoggedAndChangesNothing) {
    EngineTesting::LogCapture log;
    // Reported through the log instead of thrown, so the caller carries on and the stack stays
    // empty.
    stack->Open(nullptr);
    EXPECT_TRUE(log.Contains(LogType::Exception, "Opening null closeable"));
    EXPECT_EQ(stack->OpenCloseableCount(), 0);
    EXPECT_TRUE(services.openedScreens.empty());
}

// OpenScreen gives -1 by default, so "plain" has no say here. "second" ties with "first" at 5 and
// closes because the earlier one wins; "minus-two" stays because negative priorities take no part.
TEST_F(ShellScreenStackTest, TheFirstOfTwoEqualPrioritiesWinsAndNegativePrioritiesAreNeverClosed) {
    OpenScreen("plain");
    OpenScreen("first", 5);
    OpenScreen("second", 5);
    OpenScreen("minus-two", -2);
    EXPECT_EQ(closed, Strings({"second"}));
    EXPECT_EQ(StackIds(), Strings({"plain", "first", "minus-two"}));
}

TEST_F(ShellScreenStackTest, ALowerScreenClosedByAHigherPriorityOneClosesAloneSoTheHigherStaysOpen) {
    OpenScreen("plain");
    // Zero already counts as a priority: this screen gives way to the 9, whereas the default of -1
    // would not.
    OpenScreen("low", 0);
    OpenScreen("between");
    OpenScreen("high", 9);
    // "low" closes everything on top of itself when asked directly; here it goes alone.
    EXPECT_EQ(closed, Strings({"low"}));
    EXPECT_EQ(StackIds(), Strings({"plain", "between", "high"}));
    EXPECT_EQ(stack->CurrentOpen()->UIId(), "high");
}

TEST_F(ShellScreenStackTest, AScreenAboveTheHighestStillClosesEverythingAboveIt) {
    OpenScreen("high", 9);
    TestScreen* above = OpenScreen("above", -1);
    OpenScreen("top", -1);
    // Changing the priority of an open screen closes nothing by itself; it takes effect when the
    // next screen opens.
    above->SetPriority(3);
    OpenScreen("newest", -1);
    // "above" loses with 3 against 9. As it lies over the winner, it can close everything on top
    // of itself without harming it, and that includes "newest", whose opening set this off.
    EXPECT_EQ(closed, Strings({"newest", "top", "above"}));
    EXPECT_EQ(StackIds(), Strings({"high"}));
}

TEST_F(ShellScreenStackTest, DestroyingAScreenClosesItUnlessTheApplicationIsQuitting) {
    OpenScreen("a");
    TestScreen* b = OpenScreen("b");
    OpenScreen("c");
    // Destroying b counts as closing it, so c on top goes first.
    GameObject::DestroyImmediate(b->GetGameObject());
    EXPECT_EQ(closed, Strings({"c", "b"}));
    EXPECT_EQ(StackIds(), Strings({"a"}));

    services.quitting = true;
    TestScreen* d = OpenScreen("d");
    GameObject::DestroyImmediate(d->GetGameObject());
    EXPECT_EQ(closed, Strings({"c", "b"}));
    // While quitting, a destroyed screen does not close itself, so d is still counted next to a.
    // Only the count is read, because StackIds would call UIId on a destroyed object.
    EXPECT_EQ(stack->OpenCloseableCount(), 2);
}

TEST_F(ShellScreenStackTest, WithoutASessionScreensStillRaiseOpenAndTheirClosesDoNothing) {
    UISessionServices::SetCurrent(nullptr);
    TestScreen* screen = MakeScreen("alone");
    int opens = 0;
    screen->OnOpen().Add([&] { ++opens; });
    screen->Open();
    // Closing goes through the session's stack. Without a session nothing takes the request, so
    // the screen stays open.
    screen->Close();
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(stack->OpenCloseableCount(), 0);
    // Put back before the fixture's teardown, which expects the session it set up.
    UISessionServices::SetCurrent(&services);
}

}  // namespace
