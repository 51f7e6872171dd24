/*
 * Checks how the app asks for tracking permission, from the model's request through the optional
 * popup to the system's answer. The model either sends the request to the simulated system at once
 * or, when the settings want a popup, has the controller show one whose click sends it. The answer
 * goes back to the model, which reports it to analytics and tells its listeners. The doubles below
 * count sounds, created views and reports, and the system's journal shows how many requests were
 * really made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/audio/IPopupSoundEffect.h"
#include "engine/testing/TestSupport.h"
#include "monetization/consent/AppTrackingTransparencyController.h"
#include "monetization/consent/AppTrackingTransparencyManager.h"
#include "monetization/consent/AppTrackingTransparencyModel.h"
#include "monetization/consent/AppTrackingTransparencyPopupText.h"
#include "monetization/consent/AppTrackingTransparencyVersionValidator.h"
#include "platform/consent/TrackingAuthorizationSim.h"

namespace {

using Platform::Consent::TrackingAuthorizationSim;
using Quorvane::ATT::AppTrackingTransparencyController;
using Quorvane::ATT::AppTrackingTransparencyManager;
using Quorvane::ATT::AppTrackingTransparencyModel;
using Quorvane::ATT::AppTrackingTransparencyPopupText;
using Quorvane::ATT::IAppTrackingTransparencyView;
using Status = TrackingAuthorizationStatus;

// showPopup is read when permission is asked for, so a test can switch between the two ways on one
// model.
class FakeSettings final : public Quorvane::ATT::IAppTrackingTransparencySettings {
public:
    bool ShowPopup() const override { return showPopup; }
    AppTrackingTransparencyTime Time() const override { return AppTrackingTransparencyTime::GameStart; }
    bool showPopup = false;
};

class RecordingAnalytics final : public IAppTrackingTransparencyAnalytics {
public:
    void AppTrackingTransparencyEnabled() override { reports.push_back("enabled"); }
    void AppTrackingTransparencyDisabled() override { reports.push_back("disabled"); }
    std::vector<std::string> reports;
};

// Counts without telling openings from closings, so tests reason about the sum of both.
class FakeSound final : public Quorvane::ATT::IPopupSoundEffect {
public:
    bool PlayPopup() override {
        ++played;
        return true;
    }
    int played = 0;
};

/// The popup as the controller sees it; Close raises OnClose as the screen stack does.
class FakeView final : public IAppTrackingTransparencyView {
public:
    Engine::Event<>& OnClose() override { return close; }
    Engine::Event<>& OnClick() override { return click; }
    void SetActive(bool value) override { active = value; }
    void SetText(const std::string& value) override { text = value; }
    // The view is inactive before the event is raised, so a handler of OnClose already finds it
    // closed.
    void Close() override {
        active = false;
        close.Invoke();
    }
    void Dispose() override { ++disposed; }
    Engine::Event<> close, click;
    bool active = false;
    std::string text;
    int disposed = 0;
};

// Builds the view at the first Value() and returns the same one from then on. The optional counter
// shows whether a popup was created at all, and Made() gives null until that happens, so looking
// does not create it.
class FakeLazyView final : public Quorvane::Lazy::ILazy<IAppTrackingTransparencyView> {
public:
    explicit FakeLazyView(int* made = nullptr) : made(made) {}
    bool IsValueCreated() const override { return view != nullptr; }
    IAppTrackingTransparencyView& Value() const override {
        if (!view) {
            view = std::make_unique<FakeView>();
            if (made)
                ++*made;
        }
        return *view;
    }
    FakeView* Made() const { return view.get(); }

private:
    int* made;
    mutable std::unique_ptr<FakeView> view;
};

// The caller gets ownership of each lazy view while the list keeps plain pointers to them. A
// pointer may be followed only as long as its controller still holds the view, so the test below
// counts both entries but looks into the second alone.
class FakeViewFactory final : public Quorvane::ATT::IAppTrackingTransparencyViewFactory {
public:
    std::unique_ptr<Quorvane::Lazy::ILazy<IAppTrackingTransparencyView>> LazyCreatePopup() override {
        auto lazy = std::make_unique<FakeLazyView>();
        lazies.push_back(lazy.get());
        return lazy;
    }
    std::vector<FakeLazyView*> lazies;
};

class TrackingConsentTest : public ::testing::Test {
protected:
    // Reads the number of requests from the system's journal. The quotes belong to the search
    // text, so a longer name that merely contains this one is not counted.
    int Requests() const {
        int n = 0;
        for (const auto& line : platform.Journal())
            n += line.find("\"RequestAuthorization\"") != std::string::npos ? 1 : 0;
        return n;
    }

    FakeSettings settings;
    RecordingAnalytics analytics;
    TrackingAuthorizationSim platform{""};
    AppTrackingTransparencyPopupText text{"Velmora", "Ads keep {0} free.", "Two.", "Three.", "Four."};
};

TEST_F(TrackingConsentTest, ConsentIsDefinedAndGrantedFromTheStartSoNobodyWaits) {
    AppTrackingTransparencyModel model(
        settings, analytics, std::make_unique<Quorvane::ATT::AppTrackingTransparencyVersionValidator>(),
        platform);
    int answers = 0;
    // Added before Initialize, so an announcement made during the start would be counted as well.
    model.OnPermissionStatusChanged().Add([&](bool) { ++answers; });
    model.Initialize();
    EXPECT_TRUE(model.IsConsentDefined());
    EXPECT_TRUE(model.HasPermission());
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Requests(), 0);
    EXPECT_TRUE(analytics.reports.empty());
}

TEST_F(TrackingConsentTest, TheSystemsAnswerIsReportedAndAnnouncedOnceThenNoLongerHeard) {
    struct Row {
        Status status;
        std::vector<std::string> reports;
        std::vector<bool> announced;
    };
    // Authorized is the one status that counts as permission; Denied and Restricted both report a
    // refusal. NotDetermined is no decision, so nothing is reported or announced.
    const std::vector<Row> rows = {
        {Status::Authorized, {"enabled"}, {true}},
        {Status::Denied, {"disabled"}, {false}},
        {Status::Restricted, {"disabled"}, {false}},
        {Status::NotDetermined, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(TrackingAuthorizationSim::NameOf(row.status)));
        // Each row gets its own reports and its own system, so a handler or a scripted answer
        // cannot carry over to the next.
        RecordingAnalytics reports;
        TrackingAuthorizationSim system("");
        system.Script({row.status});
        AppTrackingTransparencyModel model(
            settings, reports, std::make_unique<Quorvane::ATT::AppTrackingTransparencyVersionValidator>(),
            system);
        std::vector<bool> announced;
        model.OnPermissionStatusChanged().Add([&](bool permitted) { announced.push_back(permitted); });
        // No post function is set here, so the answer arrives within this call and can be checked
        // directly after it.
        model.ForceAskForPermission();
        EXPECT_EQ(reports.reports, row.reports);
        EXPECT_EQ(announced, row.announced);
        // The handler went with the answer, whatever it was: a later completion is not the model's.
        system.OnAuthorizationCompleted().Invoke(Status::Authorized);
        EXPECT_EQ(reports.reports, row.reports);
        EXPECT_EQ(announced, row.announced);
        EXPECT_TRUE(model.IsConsentDefined());
    }
}

TEST_F(TrackingConsentTest, TwoRequestsBeforeTheAnswerHandleItOnce) {
    std::vector<std::function<void()>> queue;
    // Collects the answers instead of delivering them, which lets both requests go out before the
    // first answer is heard.
    platform.SetPost([&](std::function<void()> action) { queue.push_back(std::move(action)); });
    AppTrackingTransparencyModel model(
        settings, analytics, std::make_unique<Quorvane::ATT::AppTrackingTransparencyVersionValidator>(),
        platform);
    int answers = 0;
    model.OnPermissionStatusChanged().Add([&](bool) { ++answers; });
    model.ForceAskForPermission();
    model.ForceAskForPermission();
    EXPECT_EQ(Requests(), 2);
    EXPECT_EQ(answers, 0);  // the answers come through the main queue
    // Two answers are delivered but one is counted: the first takes the model's handler away, so
    // the second finds nobody listening.
    for (auto& action : queue)
        action();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(analytics.reports, (std::vector<std::string>{"enabled"}));
}

TEST_F(TrackingConsentTest, ThePrePromptStartsTheRequestAndSoundsOnOpeningAndClosing) {
    AppTrackingTransparencyModel model(
        settings, analytics, std::make_unique<Quorvane::ATT::AppTrackingTransparencyVersionValidator>(),
        platform);
    int made = 0;
    FakeLazyView lazy(&made);
    FakeSound sound;
    AppTrackingTransparencyController controller(model, lazy, sound, text);

    // Without a popup the request goes out directly, and the lazy view must not be created for it.
    settings.showPopup = false;  // straight to the system's request, no popup
    model.AskForPermission();
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(made, 0);

    settings.showPopup = true;
    model.AskForPermission();
    // Showing the popup is not yet a request; the count stays at 1 until the player clicks.
    EXPECT_EQ(Requests(), 1);
    ASSERT_EQ(made, 1);
    FakeView& view = *lazy.Made();
    EXPECT_TRUE(view.active);
    EXPECT_EQ(view.text, text.FullText());
    EXPECT_EQ(sound.played, 1);

    model.AskForPermission();  // opening again follows the same popup once
    view.click.Invoke();
    // The popup was opened twice, yet one click adds one request. Subscribing to the click again
    // at each opening would give 3 here.
    EXPECT_EQ(Requests(), 2);
    EXPECT_FALSE(view.active);
    EXPECT_EQ(sound.played, 3);  // two openings and one close

    // Dispose has to undo both subscriptions: the click on the view no longer sends a request, and
    // the model's next wish for a popup no longer opens or sounds one.
    controller.Dispose();
    view.click.Invoke();
    model.AskForPermission();
    EXPECT_EQ(Requests(), 2);
    EXPECT_EQ(sound.played, 3);
}

TEST_F(TrackingConsentTest, AReloadedSessionsPopupIsTheOnlyOneThatAnswers) {
    auto factory = std::make_unique<FakeViewFactory>();
    // Taken before the factory is moved into the manager. The move hands over the pointer and not
    // the object, so the reference stays good while the manager keeps the factory.
    FakeViewFactory& views = *factory;
    AppTrackingTransparencyManager manager(text, settings, analytics, std::move(factory), platform);
    // There is no controller until a view has been initialised, and callers have to expect null
    // before that.
    EXPECT_EQ(manager.Controller(), nullptr);
    FakeSound first, second;
    manager.InitializeView(first);
    // Stands for a reload: the second call replaces the first controller. If the old one kept
    // listening, one question would open two popups and the first sound would play too.
    manager.InitializeView(second);
    ASSERT_EQ(views.lazies.size(), 2u);  // the first one went with its controller
    settings.showPopup = true;
    manager.Model().AskForPermission();
    EXPECT_EQ(first.played, 0);
    EXPECT_EQ(second.played, 1);
    ASSERT_TRUE(views.lazies[1]->IsValueCreated());

    manager.Dispose();
    // The view is disposed once, but the object is still read here, so this line relies on the
    // manager holding it after Dispose.
    EXPECT_EQ(views.lazies[1]->Made()->disposed, 1);
    // The model can still be asked after Dispose; with the controller gone, no popup sounds.
    manager.Model().AskForPermission();
    EXPECT_EQ(second.played, 1);
}

TEST(TrackingConsentPopupTextTest, TheFirstPartCarriesTheGameNameAndBlankLinesSeparateTheParts) {
    struct Row {
        std::string first;
        std::string expected;
    };
    // The name fills {0} in the first part. A text without a slot stays as it is, and one with
    // {1}, for which there is no value, is kept unformatted so that the player still gets a text.
    const std::vector<Row> rows = {
        {"Ads keep {0} free.", "Ads keep Velmora free.\n\nTwo.\n\nThree.\n\nFour."},
        {"Ads keep this free.", "Ads keep this free.\n\nTwo.\n\nThree.\n\nFour."},
        {"Broken {1} text.", "Broken {1} text.\n\nTwo.\n\nThree.\n\nFour."},
    };
    for (const auto& row : rows) {
        // Made anew for each row, so the warning of the broken text cannot be mistaken for one
        // from another row.
        Testing::LogCapture logs;
        EXPECT_EQ(
            AppTrackingTransparencyPopupText("Velmora", row.first, "Two.", "Three.", "Four.").FullText(),
            row.expected)
            << row.first;
        // Compared as two booleans, which checks both directions: the warning appears for the {1}
        // row and stays away for the other two.
        EXPECT_EQ(logs.Contains(Engine::LogType::Warning, "not a format text"),
                  row.first.find("{1}") != std::string::npos)
            << row.first;
    }
}

}  // namespace
