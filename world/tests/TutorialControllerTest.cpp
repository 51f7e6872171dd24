/*
 * Runs a real TutorialController, TutorialModel and TutorialView against doubles and checks the
 * order in which things happen. A test raises hideObjective, stageExited or stageStopped on the
 * stage manager double; the model decides whether a step starts or ends, and the controller passes
 * that on to the matching sequence and the narrator. ScriptedSequence and Narrator append to one
 * shared log, so a single expected list fixes the order across both objects. Delayed work moves on
 * only while Seconds steps the runtime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestSupport.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "settings/privacy/PrivacyConsentUI.h"
#include "world/tests/TutorialTestSupport.h"
#include "world/tutorials/TutorialController.h"
#include "world/tutorials/TutorialModel.h"
#include "world/tutorials/TutorialSavedSteps.h"
#include "world/tutorials/TutorialSequence.h"
#include "world/tutorials/TutorialView.h"

namespace {

using Testing::Step;
using Log = std::vector<std::string>;

/// A script that speaks when asked and writes down what happens to it.
class ScriptedSequence final : public TutorialSequence {
public:
    void StartTutorial() override {
        // The base start runs first, so whatever it logs comes before this entry.
        TutorialSequence::StartTutorial();
        log->push_back("start " + Settings().Step());
    }
    void Speak(std::function<void()> callback) { ShowCompanion(std::move(callback)); }
    void Later(float seconds) {
        // The lambda captures the sequence itself. The log entry shows that the call came due, so
        // a test can tell a cancelled call from a pending one by stepping past its delay.
        DelayCall(seconds, [this] { log->emplace_back("delayed call"); });
    }
    bool ContinuesAfterStageEnd() const override { return continues; }

    // SetUp must set this before a step starts, because the overrides use the pointer without a
    // null check.
    Log* log = nullptr;
    bool continues = false;

protected:
    void SendStartTutorialAnalytics() override { log->emplace_back("start analytics"); }
    void SendCompletionTutorialAnalytics() override { log->emplace_back("completion analytics"); }
};

// A companion without typing, text or delays. It logs what it is told to do and holds at most one
// tap callback, which the test fires by hand.
class Narrator final : public ICompanionModel {
public:
    explicit Narrator(Log& log) : log(log) {}
    float InitialDelay() const override { return 0; }
    float TypeSpeed() const override { return 1; }
    int MaxVisibleCharacters() const override { return 0; }
    bool IsShowing() const override { return false; }
    const std::string& Text() const override { return text; }
    Engine::Event<const std::string&>& OnTextChanged() override { return textEvent; }
    // Three getters hand out the same event, so raising it would reach the listeners of all three.
    // The narrator itself does not raise it.
    Engine::Event<bool>& OnDisplayChanged() override { return flag; }
    Engine::Event<bool>& OnBlockInputChanged() override { return flag; }
    Engine::Event<bool>& OnDialogueEndIndicatorChanged() override { return flag; }
    Engine::Event<int>& OnMaxVisibleCharactersChanged() override { return count; }
    void CompleteTyping() override {}
    void TouchBlockedScreen() override {
        // The member is emptied before the callback runs. One tap therefore fires it at most once,
        // and a callback that calls EnableBlockInput again keeps its new callback.
        if (auto tap = std::exchange(callback, nullptr))
            tap();
    }
    void ShowUsingLocalization(const std::string& term) override { log.push_back("say " + term); }
    void Show(const std::string&) override {}
    void EnableBlockInput(std::function<void()> cb) override {
        log.emplace_back("await tap");
        callback = std::move(cb);
    }
    void DisableBlockInput() override {}
    bool IsTypingFinished() const override { return true; }
    // Input counts as blocked while a callback is held, so EnableBlockInput with an empty callback
    // logs a wait but still reads as not blocked.
    bool IsBlockInputEnabled() const override { return callback != nullptr; }
    void SetTypingHeld(bool) override {}
    bool IsTypingHeld() const override { return false; }
    void Hide() override { log.emplace_back("hide narrator"); }
    void Dispose() override {}

private:
    Log& log;
    std::string text;
    std::function<void()> callback;
    Engine::Event<const std::string&> textEvent;
    Engine::Event<bool> flag;
    Engine::Event<int> count;
};

class TutorialControllerTest : public ::testing::Test {
protected:
    class Host : public CoroutineRunnerBehaviour {};

    void SetUp() override {
        Engine::Runtime::Reset();
        PrivacyConsentUI::RegisterTemplate();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        // ColorMatch has two lines, of which only the second takes a tap. Unknown has no sequence
        // in the scene, for the test of that case.
        settings.steps = {
            Step("BasicStage", TutorialStepType::Stage, 0),
            TutorialStepSettings("ColorMatch", TutorialStepType::Stage, 1,
                                 {{"Main/line_1", false}, {"Main/line_2", true}}, 0),
            Step("Unknown", TutorialStepType::Stage, 2),
        };
        // The first step is already done, so the tests work with the steps of stages 1 and 2.
        record.Steps = {{"BasicStage", true}};
        auto* root = Engine::GameObject::Create("TutorialView");
        // Two sequences get the same id on purpose: the tests can then see that the first child is
        // the one that plays.
        for (TutorialStepId id : {TutorialStepId::ColorMatch, TutorialStepId::ColorMatch}) {
            auto* sequence = Engine::GameObject::Create("Sequence", root->GetTransform())
                                 ->AddComponent<ScriptedSequence>();
            sequence->SetId(id);
            sequence->log = &log;
            sequences.push_back(sequence);
        }
        view = root->AddComponent<TutorialView>();
        model = std::make_unique<TutorialModel>(std::make_unique<TutorialSavedSteps>(record), settings, host,
                                                stages, sagaMap, consent, gameSettings,
                                                PrivacyConsentUI::Notice());
        controller = std::make_unique<TutorialController>(*model, *view);
        controller->Initialize(narrator);
        view->Initialize();
        // The model comes last, when the controller has its narrator and the view is initialized.
        model->Initialize();
    }
    void TearDown() override {
        // The controller was built on references to the model and the view, so it goes first. The
        // view belongs to the scene and goes with the runtime reset.
        controller.reset();
        model.reset();
        Engine::Runtime::Reset();
    }
    void StartStage(int index) {
        // The index is set before the event, because the step is looked up for the current stage
        // while the event is handled.
        stages.currentStageIndex = index;
        stages.hideObjective.Invoke();
    }
    static void Seconds(double seconds) {
        // A second counts as 60 runtime steps, and a fraction of a step is cut off: 2 seconds make
        // 120 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Engine::Runtime::Step();
    }

    Host* host = nullptr;
    Log log;
    TutorialData record;
    Testing::TutorialSettingsDouble settings;
    Testing::RecordingStageManager stages;
    Testing::SagaMapEventsDouble sagaMap{stages};
    Testing::TrackingConsentDouble consent;
    Testing::GameSettingsDouble gameSettings;
    Narrator narrator{log};
    std::vector<ScriptedSequence*> sequences;
    TutorialView* view = nullptr;
    std::unique_ptr<TutorialModel> model;
    std::unique_ptr<TutorialController> controller;
};

TEST_F(TutorialControllerTest, AStartedStepPlaysTheFirstSequenceOfItsIdAndSpeaksItsLinesInOrder) {
    StartStage(1);
    EXPECT_EQ(log, (Log{"hide narrator", "start analytics", "start ColorMatch"}));
    EXPECT_EQ(controller->CurrentTutorialSequence(), sequences[0]);

    log.clear();
    Testing::LogCapture errors;
    int taps = 0;
    sequences[0]->Speak([&] { ++taps; });
    sequences[0]->Speak(nullptr);
    sequences[0]->Speak([&] { ++taps; });
    // The first line is not clickable: its callback is dropped. The second is, but got none.
    EXPECT_EQ(log, (Log{"say Main/line_1", "say Main/line_2"}));
    EXPECT_TRUE(errors.Contains(Engine::LogType::Error, "You should set an callback for Main/line_2"));
    EXPECT_TRUE(errors.Contains(Engine::LogType::Error,
                                "Tutorial Sequence ColorMatch does not have SpeechSettings with index: 2"));
    // No "await tap" was logged, so the narrator holds no callback and the touch changes nothing.
    narrator.TouchBlockedScreen();
    EXPECT_EQ(taps, 0);
}

TEST_F(TutorialControllerTest, LeavingTheStageMidStepCompletesItOnceAndCancelsItsDelayedCalls) {
    StartStage(1);
    // Due after 60 steps. The 120 steps at the end would bring it into the log if the exit had not
    // cancelled it.
    sequences[0]->Later(1);
    log.clear();
    stages.stageExited.Invoke();
    // The second exit finds no running step, so it must add neither analytics nor another hide.
    stages.stageExited.Invoke();
    EXPECT_EQ(log, (Log{"completion analytics", "hide narrator"}));
    EXPECT_TRUE(model->IsStepCompleted("ColorMatch"));
    EXPECT_TRUE(gameSettings.exitStageInteractable);
    Seconds(2);
    EXPECT_EQ(log.size(), 2u) << "no delayed call after the exit";
}

TEST_F(TutorialControllerTest, AStageEndedByItsLimitsStopsTheStepWithoutRecordingItUnlessItGoesOn) {
    StartStage(1);
    sequences[0]->Later(1);
    log.clear();
    // Unlike an exit, this ends the step without completion analytics and without an entry in the
    // save, which is why the step can be played again below.
    stages.stageStopped.Invoke();
    EXPECT_EQ(log, Log{"hide narrator"});
    EXPECT_FALSE(model->IsStepCompleted("ColorMatch"));
    EXPECT_FALSE(model->HasAnyTutorialStarted());
    EXPECT_TRUE(gameSettings.exitStageInteractable);
    Seconds(2);
    stages.stageExited.Invoke();
    EXPECT_EQ(log, Log{"hide narrator"}) << "neither the delayed call nor a later exit reaches it";

    // Played again, the step starts from its beginning; a script that waits past the stage's end goes on.
    log.clear();
    StartStage(1);
    EXPECT_EQ(log.back(), "start ColorMatch");
    // Set after the start and still honoured: the sequence is asked when the stage stops, not when
    // the step begins.
    sequences[0]->continues = true;
    stages.stageStopped.Invoke();
    EXPECT_TRUE(model->HasAnyTutorialStarted());
    EXPECT_FALSE(gameSettings.exitStageInteractable);
}

TEST_F(TutorialControllerTest, AStepWithoutASequenceWarnsAndStaysRunning) {
    Testing::LogCapture warnings;
    // The capture has to exist before the start, as the warning is logged during it. The model
    // starts the step although nothing can play it, so leaving the stage stays blocked until
    // something ends the step.
    StartStage(2);
    EXPECT_TRUE(warnings.Contains(Engine::LogType::Warning, "No TutorialSequence for Stage 2 (Unknown)."));
    EXPECT_EQ(controller->CurrentTutorialSequence(), nullptr);
    EXPECT_TRUE(model->HasAnyTutorialStarted());
    EXPECT_FALSE(gameSettings.exitStageInteractable);
}

}  // namespace
