/*
 * Drives the reminder popup from a finished stage to the player's answer. A test sets the remote
 * settings, the reminders option and the held energy, then raises stageFinished on the stage
 * double, at which point the model decides whether to register with the popup manager.
 * TriggerPopups then opens what is registered, and the controller carries button taps from the
 * view back to the model. Results are read from the option, the analytics reports and the popup
 * itself. Energy has to exist before the model, and the model before the controller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/energy/EnergyModel.h"
#include "economy/tests/FixedEnergySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/json/Json.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "online/notifications/LocalNotificationPopupModel.h"
#include "online/notifications/LocalNotificationsPopup.h"
#include "online/notifications/LocalNotificationsPopupController.h"
#include "online/notifications/LocalNotificationsPopupTemplate.h"
#include "online/tests/FakePersistence.h"
#include "online/tests/NotificationTestSupport.h"
#include "service/tests/StageManagerModelDouble.h"
#include "settings/options/GameSettingsModel.h"
#include "ui/kit/localization/TextLocalizer.h"
#include "ui/shell/PopupManagerModel.h"
#include "ui/tests/ShellTestSupport.h"

namespace {

using StageManager = Testing::StageManagerModelDouble;

// Plain public fields stand behind the getters, so a test can change a setting while a model
// already holds a reference to this object.
class PopupSettings final : public ILocalNotificationPopupSettings {
public:
    bool Enabled() const override { return enabled; }
    int Priority() const override { return priority; }
    int TriggerValue() const override { return triggerValue; }
    bool enabled = true;
    int priority = 10;
    int triggerValue = 5;
};

class LocalNotificationPopupTest : public ShellTesting::ShellTest {
protected:
    class Host : public CoroutineRunnerBehaviour {};

    // The base fixture goes first because the services used here come from it. Reminders start
    // off, since a player who has them on gets no offer.
    void SetUp() override {
        ShellTest::SetUp();
        services.sound = &sound;
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        options.ToggleNotification(false);
    }
    // Release runs against the order of construction: the controller refers to the model and the
    // model to the energy, so each goes before what it uses.
    void TearDown() override {
        controller.reset();
        model.reset();
        energy.reset();
        ShellTest::TearDown();
    }

    // Drops the model first, as it holds a reference to the energy about to be replaced; call
    // MakeModel again afterwards. The last recharge is set to the clock's current time, so no
    // waiting time has built up when Initialize runs.
    void MakeEnergy(int held, int highestStage = 10) {
        model.reset();
        energyData.Energy = held;
        energyData.LastRechargeTime = clock.now;
        energy =
            std::make_unique<EnergyModel>(&energyData, energySettings, host, clock, analytics, highestStage);
        energy->Initialize();
    }
    // Without an earlier MakeEnergy the player holds 2, below the default trigger of 5, so the
    // popup is due by default. The returned reference lasts until the next MakeEnergy or
    // MakeModel.
    LocalNotificationPopupModel& MakeModel() {
        if (!energy)
            MakeEnergy(2);
        model = std::make_unique<LocalNotificationPopupModel>(*energy, stages, settings, popups, analytics,
                                                              options);
        model->Initialize();
        return *model;
    }
    /// The model with the view from its template and the controller over both.
    LocalNotificationsPopup& MakePopup() {
        MakeModel();
        view = LocalNotificationsPopupTemplate::Build(canvasObject->GetTransform());
        controller = std::make_unique<LocalNotificationsPopupController>(*model, *view);
        controller->Initialize();
        return *view;
    }
    // Compares addresses, so a model from an earlier case does not count as the current one.
    bool Registered() const {
        const auto& all = popups.Popups();
        return std::find(all.begin(), all.end(), model.get()) != all.end();
    }
    /// A finished stage, then the saga map's trigger once its animations are over.
    void FinishStageAndShowTheSagaMap() {
        stages.stageFinished.Invoke();
        popups.TriggerPopups();
        Step(30);
    }
    // Schedules the tap one frame ahead, so it is still to come when stepping starts: at frame 40
    // it is set for 41, and the five steps run past it.
    void Tap(const std::string& target) {
        Script(R"([{"type":"tap","frame":)" + std::to_string(Engine::Time::frameCount() + 1) +
               R"(,"target":")" + target + R"("}])");
        Step(5);
    }

    UIKitTesting::CountingClickSound sound;
    Testing::HandClock clock;
    EnergyTesting::FixedEnergySettings energySettings;
    Testing::NotificationAnalytics analytics;
    Testing::FakePersistence persistence;
    // Must stay below persistence, which it takes on construction; members are built in the order
    // of declaration.
    GameSettingsModel options{persistence};
    StageManager stages;
    PopupSettings settings;
    PopupManagerModel popups;
    Host* host = nullptr;
    // Has to outlive the energy model, which works on it through a pointer.
    EnergyData energyData;
    std::unique_ptr<EnergyModel> energy;
    std::unique_ptr<LocalNotificationPopupModel> model;
    LocalNotificationsPopup* view = nullptr;
    std::unique_ptr<LocalNotificationsPopupController> controller;
};

TEST_F(LocalNotificationPopupTest, AFinishedStageOffersThePopupOnlyWithRemindersOffAndEnergyBelowTheTrigger) {
    struct Case {
        const char* name;
        bool enabled;
        bool optionOn;
        int held;
        bool offered;
    };
    // With the trigger at 5, holding 4 earns an offer and holding 5 does not, so the comparison is
    // strict. The two rows for the switches hold 0, which rules out energy as the reason for the
    // refusal.
    const Case cases[] = {
        {"short of energy", true, false, 4, true},
        {"energy equal to the trigger", true, false, 5, false},
        {"reminders on", true, true, 0, false},
        {"switched off remotely", false, false, 0, false},
        {"infinite energy", true, false, EnergyModel::INFINITE_ENERGY, false},
    };
    for (const Case& c : cases) {
        settings.enabled = c.enabled;
        options.ToggleNotification(c.optionOn);
        MakeEnergy(c.held, c.held == EnergyModel::INFINITE_ENERGY ? 0 : 10);
        MakeModel();
        stages.stageFinished.Invoke();
        EXPECT_EQ(Registered(), c.offered) << c.name;
        // Comes after the check, so the manager can work through an offer before the next case
        // replaces the model behind it.
        popups.TriggerPopups();
    }
    // A remote change applies at the next finished stage.
    options.ToggleNotification(false);
    MakeEnergy(2);
    settings.enabled = false;
    MakeModel();
    stages.stageFinished.Invoke();
    EXPECT_FALSE(Registered());
    // The model is not rebuilt here, which shows that it reads the setting when a stage finishes
    // and not just once at Initialize.
    settings.enabled = true;
    stages.stageFinished.Invoke();
    EXPECT_TRUE(Registered());
}

TEST_F(LocalNotificationPopupTest, TheSagaMapTriggerOpensItOnceAndYesTurnsRemindersOnForGood) {
    LocalNotificationsPopup& popup = MakePopup();
    int opens = 0;
    model->OnOpenPopup().Add([&opens] { ++opens; });
    stages.stageFinished.Invoke();  // a second stage before the trigger registers it again
    FinishStageAndShowTheSagaMap();
    EXPECT_EQ(opens, 1);
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(StackIds(), (std::vector<std::string>{"LocalNotificationsPopup"}));
    EXPECT_EQ(popup.Priority(), 10);

    Tap("YesButton");
    EXPECT_TRUE(options.IsNotificationActive());
    EXPECT_EQ(analytics.reports, (std::vector<std::string>{"confirm"}));
    EXPECT_FALSE(popup.IsOpen());
    // Set after an answer; the back key test below finds it still false although the popup had
    // been open.
    EXPECT_TRUE(model->WasOpened());

    // Yes had switched reminders on, which alone would block an offer. With them off again and
    // energy still 2, the earlier answer is what keeps the popup shut.
    options.ToggleNotification(false);
    FinishStageAndShowTheSagaMap();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(opens, 1);
}

TEST_F(LocalNotificationPopupTest, NoKeepsRemindersOffAndEndsTheOffersOfTheSession) {
    LocalNotificationsPopup& popup = MakePopup();
    FinishStageAndShowTheSagaMap();
    ASSERT_TRUE(popup.IsOpen());
    Tap("NoButton");
    EXPECT_FALSE(options.IsNotificationActive());
    EXPECT_EQ(analytics.reports, (std::vector<std::string>{"deny"}));
    EXPECT_FALSE(popup.IsOpen());
    // Reminders are off, energy is 2 and the setting is enabled, the same state that led to the
    // first offer, so the refusal can come from nothing but the No.
    stages.stageFinished.Invoke();
    EXPECT_FALSE(Registered());
}

TEST_F(LocalNotificationPopupTest, ClosingWithTheBackKeyAnswersNothingAndALaterStageOffersItAgain) {
    LocalNotificationsPopup& popup = MakePopup();
    FinishStageAndShowTheSagaMap();
    ASSERT_TRUE(popup.IsOpen());
    PressBack();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(model->WasOpened());
    EXPECT_TRUE(analytics.reports.empty());
    FinishStageAndShowTheSagaMap();
    EXPECT_TRUE(popup.IsOpen());
}

TEST_F(LocalNotificationPopupTest, TheTemplateShowsItsTermsWithSpritesTheStylesDefine) {
    LocalNotificationsPopup& popup = MakePopup();
    // Opened directly, with no stage or manager involved, since just the template's content
    // matters here.
    popup.Open();
    Step(2);
    std::ifstream file(std::string(VELMORA_RESOURCES_DIR) + "/Sprites/styles.json");
    const auto styles = Quorvane::Json::Value::parse(file);
    for (Engine::Image* image : popup.GetGameObject()->GetComponentsInChildren<Engine::Image>(true)) {
        // Images without a sprite name have nothing to look up in the styles.
        if (!image->Sprite().empty()) {
            EXPECT_TRUE(styles.contains(image->Sprite())) << image->Sprite();
        }
    }
    std::vector<std::string> terms;
    for (TextLocalizer* text : popup.GetGameObject()->GetComponentsInChildren<TextLocalizer>(true))
        terms.push_back(text->Term());
    // The comparison covers order and count: title, description, No, then Yes. Moving a text in
    // the hierarchy or adding a localized one means changing this list.
    EXPECT_EQ(terms,
              (std::vector<std::string>{
                  LocalNotificationsPopup::TITLE_TERM, LocalNotificationsPopup::DESCRIPTION_TERM,
                  LocalNotificationsPopupTemplate::NO_TERM, LocalNotificationsPopupTemplate::YES_TERM}));
}

}  // namespace
