/*
 * Tests the bar model, which allows one open element at a time and opens elements on request. Two
 * recording elements write their events into one shared log, so the order of events across
 * elements can be checked as a single list, and a placeholder fills the Bestiary place. Most tests
 * bring the bar into a state, clear the log and then compare what one more call adds to it.
 * Further tests cover refused opens, unknown types and a disposed bar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "ui/bottom_bar/BaseBottomBarElementModel.h"
#include "ui/bottom_bar/BottomBarModelFactory.h"
#include "ui/bottom_bar/BottomElementPlaceholderModel.h"
#include "ui/tests/BottomBarTestSupport.h"

namespace {

/// A panel that writes what it raises into a shared log and remembers the sources it was opened from.
class RecordingElement final : public BottomBarTesting::TestElementBase {
public:
    // The parameter hides the member of the same name, hence this->log in the handlers: they run
    // long after the constructor and must use the member. They also hold this, so the element must
    // not be moved or copied.
    RecordingElement(BottomBarElementType type, std::vector<std::string>& log)
        : TestElementBase(type), log(log) {
        // Kept as a string and copied into the handlers, so they need not work the name out again.
        const std::string name = NameOf(type);
        OnOpen().Add([this, name](bool animate) {
            // Notes whether the open was animated: true gives \"Upgrade.open(animated)\", false
            // gives \"Upgrade.open(still)\".
            this->log.push_back(name + ".open(" + (animate ? "animated)" : "still)"));
        });
        OnClose().Add([this, name] { this->log.push_back(name + ".close"); });
        OnElementOpened().Add(
            [this, name](IBottomBarElementModel*) { this->log.push_back(name + ".opened"); });
        OnElementClosed().Add(
            [this, name](IBottomBarElementModel*) { this->log.push_back(name + ".closed"); });
    }

    // Logs the call in place of the base's empty version, so the test can see which elements were
    // asked and in what order.
    void EvaluateNotification() override { log.push_back(std::string(NameOf(type)) + ".evaluate"); }

    std::vector<BottomBarRequestSource> openSources;

protected:
    // Notes the source and passes the call on; without the base call the element's normal open
    // steps would be lost.
    void HandleOpen(bool animate, BottomBarRequestSource source) override {
        openSources.push_back(source);
        BaseBottomBarElementModel::HandleOpen(animate, source);
    }

private:
    // A reference to the fixture's log, which all recording elements share and which has to
    // outlive them.
    std::vector<std::string>& log;
};

class BottomBarModelTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration: the log first, then the elements that
    // refer to it, then the bar that is given their addresses. Destruction runs the other way
    // round, so the bar goes first.
    BottomBarModelTest()
        : upgrade(BottomBarElementType::Upgrade, log),
          quests(BottomBarElementType::Quests, log),
          bar(BottomBarModelFactory::Create({&upgrade, &quests, &placeholder})) {}

    std::vector<std::string> log;
    RecordingElement upgrade;
    RecordingElement quests;
    BottomElementPlaceholderModel placeholder;
    std::unique_ptr<IBottomBarModel> bar;
};

TEST_F(BottomBarModelTest, OpeningWithNothingOpenAnimatesAndOpeningAnotherClosesTheFirstWithoutAnimation) {
    bar->Open(BottomBarElementType::Upgrade, BottomBarRequestSource::SagaMapRestaurant);
    EXPECT_EQ(log, (std::vector<std::string>{"Upgrade.opened", "Upgrade.open(animated)"}));
    log.clear();

    bar->Open(BottomBarElementType::Quests, BottomBarRequestSource::BottomBar);

    // The new element announces itself first, the old one is then closed completely, and the new
    // one's open event comes last. It is not animated, because the bar was already showing a
    // panel.
    EXPECT_EQ(log, (std::vector<std::string>{"Quests.opened", "Upgrade.closed", "Upgrade.close",
                                             "Quests.open(still)"}));
    EXPECT_FALSE(upgrade.IsOpen());
    EXPECT_TRUE(quests.IsOpen());
}

TEST_F(BottomBarModelTest, AnOpenRequestOpensThroughTheBarWithItsSource) {
    // The element itself just asks; the bar listens for the request and carries out the opening.
    upgrade.RequestOpen(BottomBarRequestSource::PreLevelPopup);

    EXPECT_TRUE(upgrade.IsOpen());
    EXPECT_EQ(upgrade.openSources,
              std::vector<BottomBarRequestSource>{BottomBarRequestSource::PreLevelPopup});
    EXPECT_EQ(log.back(), "Upgrade.open(animated)");
}

TEST_F(BottomBarModelTest, OpeningTheOpenElementAgainRunsItsOpenStepsWithoutClosingIt) {
    bar->Open(BottomBarElementType::Upgrade, BottomBarRequestSource::BottomBar);
    log.clear();

    bar->Open(BottomBarElementType::Upgrade, BottomBarRequestSource::BottomBar);

    // No close entries appear. The open counts as not animated, as an element was already open,
    // even though it is the same one.
    EXPECT_EQ(log, (std::vector<std::string>{"Upgrade.opened", "Upgrade.open(still)"}));
    EXPECT_TRUE(upgrade.IsOpen());
}

TEST_F(BottomBarModelTest, ClosingAnElementThatIsNotOpenRaisesNothing) {
    upgrade.Close();
    bar->Open(BottomBarElementType::Upgrade, BottomBarRequestSource::BottomBar);
    upgrade.Close();
    log.clear();

    // The call under test: the element has been opened and closed before, and the log was cleared
    // after that.
    upgrade.Close();

    EXPECT_TRUE(log.empty());
}

TEST_F(BottomBarModelTest, AfterTheActiveElementClosesTheNextOpenAnimatesAgain) {
    bar->Open(BottomBarElementType::Upgrade, BottomBarRequestSource::BottomBar);
    upgrade.Close();
    log.clear();

    bar->Open(BottomBarElementType::Quests, BottomBarRequestSource::BottomBar);

    // Animated again, which shows that the bar noticed the close although it was made on the
    // element and not through the bar.
    EXPECT_EQ(log, (std::vector<std::string>{"Quests.opened", "Quests.open(animated)"}));
}

TEST_F(BottomBarModelTest, ALockedOrNotInteractableElementIsSilentlyRefused) {
    struct Case {
        bool interactable;
        bool locked;
    };
    // Each case has a single obstacle: the first is not interactable but unlocked, the second is
    // interactable but locked.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        bar->SetElementInteractable(BottomBarElementType::Upgrade, c.interactable);
        bar->SetElementLocked(BottomBarElementType::Upgrade, c.locked);
        // Cleared after the setters, so the log covers the refused open alone.
        log.clear();

        bar->Open(BottomBarElementType::Upgrade, BottomBarRequestSource::BottomBar);

        EXPECT_FALSE(upgrade.IsOpen());
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(BottomBarModelTest, EverySetterRaisesItsChangeEventAlsoWhenTheValueStaysTheSame) {
    std::vector<bool> interactable, locked, closeable;
    upgrade.OnInteractableChange().Add([&](bool v) { interactable.push_back(v); });
    upgrade.OnLockedChange().Add([&](bool v) { locked.push_back(v); });
    upgrade.OnCloseableChange().Add([&](bool v) { closeable.push_back(v); });

    upgrade.SetInteractable(true);
    upgrade.SetLocked(false);
    upgrade.SetLocked(true);
    upgrade.SetCloseable(true);

    EXPECT_EQ(interactable, std::vector<bool>{true});
    // The leading false comes from a call that set the value the element already had; the event is
    // raised all the same.
    EXPECT_EQ(locked, (std::vector<bool>{false, true}));
    EXPECT_EQ(closeable, std::vector<bool>{true});
    EXPECT_TRUE(upgrade.Locked());
}

TEST_F(BottomBarModelTest, ThePlaceholderIsALockedBestiaryThatNeverOpensWhateverIsSet) {
    bool raised = false;
    // Both listeners share one flag, so a single event from either is enough to fail the test.
    placeholder.OnLockedChange().Add([&](bool) { raised = true; });
    placeholder.OnOpen().Add([&](bool) { raised = true; });

    bar->SetElementInteractable(BottomBarElementType::Bestiary, true);
    bar->SetElementLocked(BottomBarElementType::Bestiary, false);
    bar->Open(BottomBarElementType::Bestiary, BottomBarRequestSource::BottomBar);

    EXPECT_EQ(placeholder.Type(), BottomBarElementType::Bestiary);
    EXPECT_FALSE(placeholder.Interactable());
    EXPECT_TRUE(placeholder.Locked());
    EXPECT_FALSE(placeholder.IsOpen());
    EXPECT_FALSE(raised);
    // No handler is kept: the placeholder gives back 0 as the token.
    EXPECT_EQ(placeholder.AddOnNotificationAvailable([] {}), 0u);
}

TEST_F(BottomBarModelTest, ATypeTheBarDoesNotHoldIsAnInvalidOperation) {
    // Wrapped in lambdas so that each call runs inside EXPECT_THROW and not while the list is
    // built. The bar holds Upgrade, Quests and the Bestiary placeholder, so Stages is unknown to
    // it.
    const std::vector<std::function<void()>> calls = {
        [&] { bar->GetElement(BottomBarElementType::Stages); },
        [&] { bar->Open(BottomBarElementType::Stages, BottomBarRequestSource::BottomBar); },
        [&] { bar->SetElementInteractable(BottomBarElementType::Stages, true); },
        [&] { bar->SetElementLocked(BottomBarElementType::Stages, true); },
    };
    for (const auto& call : calls)
        EXPECT_THROW(call(), Engine::InvalidOperationException);
}

TEST_F(BottomBarModelTest, NotificationsAreEvaluatedOnEveryElementInOrder) {
    bar->EvaluateNotifications();
    // The placeholder is part of the bar too but writes no log, so two entries are expected.
    EXPECT_EQ(log, (std::vector<std::string>{"Upgrade.evaluate", "Quests.evaluate"}));
}

TEST_F(BottomBarModelTest, ADisposedBarNoLongerActsOnItsElements) {
    bar->Open(BottomBarElementType::Upgrade, BottomBarRequestSource::BottomBar);
    bar->Dispose();
    log.clear();

    // With the bar disposed, the request finds no one to act on it; the entries expected below
    // come from the direct open that follows.
    quests.RequestOpen(BottomBarRequestSource::BottomBar);
    quests.Open(true, BottomBarRequestSource::BottomBar);

    // Neither disposing the bar nor opening another element closes it: one open element at a time
    // is the bar's rule, not the elements' own.
    EXPECT_TRUE(upgrade.IsOpen());
    EXPECT_EQ(log, (std::vector<std::string>{"Quests.opened", "Quests.open(animated)"}));
    // The one listener left is the one the recording element added for itself in its constructor.
    EXPECT_EQ(upgrade.OnElementOpened().Count(), 1u);
}

}  // namespace
