/*
 * Checks which tutorial step TutorialModel starts at which event, and what it writes to the save.
 * A test fills the record and the settings, calls Make and then Initialize, raises events on the
 * stage and saga map doubles, and steps the runtime for the timed parts. The model works on the
 * fixture's own record, so Saved shows its changes at once. The started list and the ended counter
 * collect the events it raises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "settings/options/GameSettingsModel.h"
#include "settings/privacy/PrivacyConsentUI.h"
#include "world/tests/TutorialTestSupport.h"
#include "world/tutorials/TutorialModel.h"
#include "world/tutorials/TutorialSavedSteps.h"

namespace {

using Testing::Step;
using Type = TutorialStepType;

class TutorialModelTest : public ::testing::Test {
protected:
    class Host : public CoroutineRunnerBehaviour {};

    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        PrivacyConsentUI::RegisterTemplate();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        // For the saga map types the stage number is the stage before NextStageIndex:
        // RestaurantLevel, with stage 1, starts on opening when NextStageIndex is 2. For the Stage
        // type it is the stage being played.
        settings.steps = {Step("BasicStage", Type::Stage, 0),
                          Step("SelectStage", Type::SagaMapFinishAnimations, 0),
                          Step("RestaurantLevel", Type::SagaMapStartOpen, 1),
                          Step("Upgrades", Type::SagaMapFinishAnimations, 2)};
    }
    void TearDown() override {
        // The model was given a pointer to the host component, which lives in the scene, so it
        // must go before the runtime reset.
        model.reset();
        Engine::Runtime::Reset();
    }

    TutorialModel& Make() {
        // A second call replaces the model, while the record, the doubles and the started list
        // keep what they hold. The listeners are added before the caller runs Initialize, so a
        // step started there would be seen too.
        model = std::make_unique<TutorialModel>(std::make_unique<TutorialSavedSteps>(record), settings, host,
                                                stages, sagaMap, consent, gameSettings,
                                                PrivacyConsentUI::Notice());
        model->OnTutorialStarted().Add(
            [this](const TutorialStepSettings& s) { started.push_back(s.Step()); });
        model->OnTutorialEnded().Add([this] { ++ended; });
        return *model;
    }
    static void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Engine::Runtime::Step();
    }
    std::vector<std::string> Saved() const {
        std::vector<std::string> steps;
        // Writes a completed step as "BasicStage+" and an open one as "BasicStage-", in the order
        // of the record.
        for (const TutorialStepData& s : record.Steps)
            steps.push_back(s.Step + (s.Completed ? "+" : "-"));
        return steps;
    }

    Host* host = nullptr;
    TutorialData record;
    Testing::TutorialSettingsDouble settings;
    Testing::RecordingStageManager stages;
    Testing::SagaMapEventsDouble sagaMap{stages};
    Testing::TrackingConsentDouble consent;
    Testing::GameSettingsDouble gameSettings;
    std::unique_ptr<TutorialModel> model;
    std::vector<std::string> started;
    int ended = 0;
};

TEST_F(TutorialModelTest, ANewSaveGetsEveryConfiguredStepAndStartsTheFirstStageAfterConsentAndASecond) {
    // The double starts out decided, so waiting for consent has to be asked for before Initialize.
    consent.defined = false;
    Make().Initialize();
    EXPECT_EQ(Saved(),
              (std::vector<std::string>{"BasicStage-", "SelectStage-", "RestaurantLevel-", "Upgrades-"}));
    EXPECT_NE(PrivacyConsentUI::Current(), nullptr);
    EXPECT_EQ(consent.initialized, 1);
    Seconds(2);
    EXPECT_TRUE(stages.calls.empty()) << "nothing starts before the consent is decided";
    EXPECT_NE(PrivacyConsentUI::Current(), nullptr);

    consent.defined = true;
    // The second counts from the decision, not from Initialize: 54 steps are too few, and 12 more
    // make 66, past the 60 needed.
    Seconds(0.9);
    EXPECT_TRUE(stages.calls.empty());
    Seconds(0.2);
    EXPECT_EQ(stages.calls, (std::vector<std::string>{"Open(false)", "StartStage", "Close"}));
    // The notice stays over the first stage while it is read, then fades out over a second and goes.
    Seconds(TutorialModel::PRIVACY_NOTICE_READING_SECONDS - 0.5);
    ASSERT_NE(PrivacyConsentUI::Current(), nullptr) << "the notice went before it could be read";
    EXPECT_FLOAT_EQ(PrivacyConsentUI::Current()->Description()->GetColor().a, 1.0f);
    // Enough for what is left of the reading time, the one-second fade and the removal, which
    // comes some time after the fade has ended.
    Seconds(3);
    EXPECT_EQ(PrivacyConsentUI::Current(), nullptr) << "the notice fades out over a second and goes";

    // The stage's objective banner hides: the first step starts, and leaving the stage is refused.
    stages.hideObjective.Invoke();
    EXPECT_EQ(started, std::vector<std::string>{"BasicStage"});
    EXPECT_TRUE(model->HasAnyTutorialStarted());
    EXPECT_FALSE(gameSettings.exitStageInteractable);
    model->CompleteStep("BasicStage");
    EXPECT_TRUE(model->IsFirstStageTutorialCompleted());
    EXPECT_FALSE(model->HasAnyTutorialStarted());
    EXPECT_TRUE(gameSettings.exitStageInteractable);
    // The same event that started the step is raised again, now with the step recorded as
    // completed.
    stages.hideObjective.Invoke();
    EXPECT_EQ(started.size(), 1u) << "a completed step never starts again";
}

TEST_F(TutorialModelTest, ASavePastTheFirstStepsStageCompletesItWithoutPlayOrStageStart) {
    // Stage 3 lies past stage 0 of BasicStage. Consent is decided by default and 2 seconds are
    // twice the starting delay, so the empty call list is not due to waiting.
    stages.highestStage = 3;
    Make().Initialize();
    Seconds(2);
    EXPECT_TRUE(model->IsFirstStageTutorialCompleted());
    EXPECT_TRUE(stages.calls.empty());
    EXPECT_EQ(PrivacyConsentUI::Current(), nullptr);
}

TEST_F(TutorialModelTest, ASavedListIsNotRefilledAndAStepItLacksIsRecordedWhenItIsCompleted) {
    // A save carried over from the older format: its steps under their old names, the first one missing.
    record.Steps = {{"OrderInteraction", true}, {"SelectStage", true}};
    Make().Initialize();
    EXPECT_EQ(Saved(), (std::vector<std::string>{"OrderInteraction+", "SelectStage+"}))
        << "only an empty list is filled";
    Seconds(1.1);
    EXPECT_EQ(stages.calls, (std::vector<std::string>{"Open(false)", "StartStage", "Close"}));
    stages.hideObjective.Invoke();
    EXPECT_EQ(started, std::vector<std::string>{"BasicStage"}) << "a step without an entry is not completed";
    // The record has no entry to change, so a new one is added at its end.
    model->CompleteStep("BasicStage");
    EXPECT_TRUE(model->IsStepCompleted("BasicStage")) << "the played step is recorded";
    EXPECT_EQ(Saved(), (std::vector<std::string>{"OrderInteraction+", "SelectStage+", "BasicStage+"}));
    stages.hideObjective.Invoke();
    EXPECT_EQ(started.size(), 1u) << "and does not start again";

    // Past the first step's stage, the first step is marked completed without play, also without an entry.
    record.Steps = {{"OrderInteraction", true}};
    stages.highestStage = 3;
    Make().Initialize();
    EXPECT_EQ(Saved(), (std::vector<std::string>{"OrderInteraction+", "BasicStage+"}));
}

TEST_F(TutorialModelTest, TriggersStartTheFirstMatchingStepOfTheirMomentOnly) {
    // Same type and stage as RestaurantLevel but later in the list, so it must lose to it, before
    // and after RestaurantLevel is completed.
    settings.steps.push_back(Step("ColorMatch", Type::SagaMapStartOpen, 1));
    settings.steps.push_back(Step("Early", Type::SagaMapStartOpen, -1));
    record.Steps = {{"BasicStage", true}};
    Make().Initialize();
    struct Case {
        const char* what;
        int nextStage;
        Engine::Event<>* trigger;
        std::vector<std::string> started;
    };
    const Case cases[] = {
        {"finished animations after stage 0", 1, &sagaMap.animationsFinished, {"SelectStage"}},
        {"opening after stage 1: the first of two entries", 2, &sagaMap.openStarted, {"RestaurantLevel"}},
        {"opening at NextStageIndex 0 looks for stage -1", 0, &sagaMap.openStarted, {"Early"}},
        {"finished animations after stage 1: none configured", 2, &sagaMap.animationsFinished, {}},
    };
    // The loop completes nothing, so a step left running by one case does not keep the next case
    // from starting its own.
    for (const Case& c : cases) {
        started.clear();
        stages.nextStageIndex = c.nextStage;
        c.trigger->Invoke();
        EXPECT_EQ(started, c.started) << c.what;
    }
    model->CompleteStep("RestaurantLevel");
    started.clear();
    stages.nextStageIndex = 2;
    // The search stops at RestaurantLevel, the first match for stage 1, finds it done and starts
    // nothing. It does not go on to ColorMatch.
    sagaMap.openStarted.Invoke();
    EXPECT_TRUE(started.empty()) << "a later entry of the same stage and moment is never considered";
}

TEST_F(TutorialModelTest, GatesHoldWhileTheHighestStageIsAtMostTheirStepsStage) {
    // Initialize is not needed: the gates are worked out from the settings and the highest stage
    // when asked.
    Make();
    struct Case {
        int highest;
        bool lockUpgrades;
        bool hideProgression;
    };
    // RestaurantLevel has stage 1 and Upgrades stage 2. At highest stage 2 the upgrades are still
    // locked, since 2 is not above 2, while the progression already shows, since 2 is above 1.
    for (const Case& c :
         {Case{0, true, true}, Case{1, true, true}, Case{2, true, false}, Case{3, false, false}}) {
        stages.highestStage = c.highest;
        EXPECT_EQ(model->ShouldLockUpgradeButtons(), c.lockUpgrades) << "highest " << c.highest;
        EXPECT_EQ(model->ShouldHideRestaurantProgression(), c.hideProgression) << "highest " << c.highest;
    }
    // Removes Upgrades from the list. The existing model notices, because the settings double
    // hands out a new copy of the steps at each call.
    settings.steps.pop_back();
    stages.highestStage = 0;
    EXPECT_FALSE(model->ShouldLockUpgradeButtons()) << "without an upgrade step nothing is locked";
}

TEST_F(TutorialModelTest, EveryStageExitEndsTheTutorialAndDebugOperationsChangeTheFlags) {
    record.Steps = {
        {"BasicStage", true}, {"SelectStage", false}, {"RestaurantLevel", false}, {"Upgrades", false}};
    Make().Initialize();
    // No step is running, and still each exit raises the ended event, so listeners must cope with
    // an end that had no start.
    stages.stageExited.Invoke();
    stages.stageExited.Invoke();
    EXPECT_EQ(ended, 2);

    ITutorialData& steps = model->Data();
    // Reopens the completed step just before the first open one. Here the first open step is
    // SelectStage, so BasicStage becomes open.
    steps.ResetLast();
    EXPECT_EQ(Saved(),
              (std::vector<std::string>{"BasicStage-", "SelectStage-", "RestaurantLevel-", "Upgrades-"}));
    steps.ResetLast();
    EXPECT_EQ(Saved()[0], "BasicStage-") << "nothing before an open first step";
    steps.CompleteAll();
    steps.ResetLast();
    EXPECT_EQ(Saved(),
              (std::vector<std::string>{"BasicStage+", "SelectStage+", "RestaurantLevel+", "Upgrades+"}))
        << "nothing when every step is done";
    steps.ResetAll();
    EXPECT_FALSE(model->IsFirstStageTutorialCompleted());
}

TEST_F(TutorialModelTest, ThePrivacyNoticeShowsOnceNamesBothAddressesAndFadesOutOverASecond) {
    // The lookup gives the same locale for every name, so the notice's text does not depend on the
    // machine that runs the test.
    Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
        [](const std::string&) -> std::optional<std::string> { return "en_US.UTF-8"; }));
    PrivacyConsentUI::Hide();
    PrivacyConsentUI::Show();
    PrivacyConsentUI* notice = PrivacyConsentUI::Current();
    ASSERT_NE(notice, nullptr);
    PrivacyConsentUI::Show();
    EXPECT_EQ(PrivacyConsentUI::Current(), notice) << "a second Show keeps the one notice";
    Engine::Runtime::Step();
    const std::string& text = notice->Description()->GetText();
    EXPECT_NE(text.find(GameSettingsModel::PRIVACY_POLICY_URL()), std::string::npos) << text;
    EXPECT_NE(text.find(GameSettingsModel::TERMS_AND_CONDITIONS()), std::string::npos) << text;

    PrivacyConsentUI::Hide();
    // 30 of the fade's 60 steps leave an alpha of about 0.5.
    Seconds(0.5);
    EXPECT_NEAR(notice->Description()->GetColor().a, 0.5f, 0.05f);
    // This takes the total past 60 steps. The notice is then invisible but still the current one,
    // so its pointer may be used here, though no longer after the wait below.
    Seconds(0.55);
    EXPECT_FLOAT_EQ(notice->Description()->GetColor().a, 0);
    EXPECT_EQ(PrivacyConsentUI::Current(), notice);
    Seconds(1.1);
    EXPECT_EQ(PrivacyConsentUI::Current(), nullptr);
    // The installed localization is shared by the whole program, so it is taken out again for the
    // tests that follow.
    Platform::LocalizationPackage::Install(nullptr);
}

}  // namespace
