#pragma once

// A new player's first launch from an empty data folder, played in this process: the helpers that reach
// the first stage's tutorial, its customer, table 0 and cook 0, write down when each narrator line shows,
// and tap named objects on the screen as scripted input does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <algorithm>
#include <cmath>
#include "common/shell/FadeToBlackSceneTransition.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/tables/ITableModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/SentEvents.h"
#include "world/tutorials/BasicStageTutorial.h"
#include "world/tutorials/TutorialView.h"

// A screen element's rectangle on the screen, as its canvas's camera shows it.
inline Engine::Rect ScreenRectOf(Engine::RectTransform& rect) {
    Engine::Canvas* canvas = rect.GetGameObject()->GetComponentInParent<Engine::Canvas>();
    canvas->RootCanvas()->UpdateRootTransform();
    const auto corners = rect.GetWorldCorners();
    const Engine::Vector2 low =
        Engine::RectTransformUtility::WorldToScreenPoint(canvas->RootCanvas()->EventCamera(), corners[0]);
    const Engine::Vector2 high =
        Engine::RectTransformUtility::WorldToScreenPoint(canvas->RootCanvas()->EventCamera(), corners[2]);
    return Engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
}

class FirstLaunchScenario : public ScenarioTest {
protected:
    /// A narrator line and the frame it was asked for.
    struct Line {
        std::string term;
        int frame;
    };

    FirstLaunchScenario() { newPlayer = true; }
    void TearDown() override {
        input.reset();
        ScenarioTest::TearDown();
    }

    static BasicStageTutorial& Tutorial() {
        TutorialSequence* sequence = nullptr;
        GameSession::Current()->TutorialView()->TryGetTutorialSequence(TutorialStepId::BasicStage, sequence);
        return *dynamic_cast<BasicStageTutorial*>(sequence);
    }
    static ITutorialModel& Tutorials() { return *GameSession::Current()->TutorialModel(); }
    static FadeToBlackSceneTransition& ScreenFader() {
        return *GameSession::Current()->TutorialView()->Services()->screenFader;
    }
    static bool Black() {
        return ScreenFader().GetImage()->Enabled() && ScreenFader().GetImage()->GetColor().a > 0.99f;
    }
    ITableModel& Table0() const { return *model->CustomerCentral().Tables().at(0); }
    IWorkerModel& Cook0() const { return *model->Workshop().WorkerManager().Workers().at(0); }
    ICustomerGroupModel* Customer() const { return Tutorial().TutorialCustomer(); }
    bool CustomerIn(CustomerGroupState state) const {
        return Customer() != nullptr && Customer()->State() == state;
    }
    static int Now() { return Engine::Time::frameCount(); }
    static void Wait(int frames) {
        for (int i = 0; i < frames; ++i)
            Frame();
    }

    /// Starts the process on the empty data folder and steps until the session has handed the steps to
    /// the tutorial view; from then on every narrator line is written down.
    void StartSession() {
        StartProcess();
        const auto ready = [] {
            GameSession* session = GameSession::Current();
            return session != nullptr && session->TutorialView() != nullptr &&
                   session->TutorialView()->Services()->tutorialModel != nullptr;
        };
        ASSERT_TRUE(StepUntil(ready, 2000)) << "the session never handed the steps to the tutorials";
        GameSession::Current()->TutorialView()->OnShowCompanion().Add(
            [this](const std::string& term, const std::function<void()>&) {
                lines.push_back({term, Now()});
            });
    }
    /// Plays until the first stage's tutorial has started; the frame of the start is kept.
    void PlayUntilTheTutorialStarts() {
        ASSERT_TRUE(Play([] { return Tutorials().HasAnyTutorialStarted(); }, FramesPerSecond * 5))
            << "the first stage's tutorial never started";
        tutorialStart = Now();
        BindMap();
    }
    /// Binds the gameplay map the stage runs on, and the taps on its views.
    void BindMap() {
        ASSERT_NE(GameSession::Current()->ActiveContext(), nullptr);
        map = dynamic_cast<MapManager*>(GameSession::Current()->ActiveContext()->MapManager());
        ASSERT_NE(map, nullptr);
        model = dynamic_cast<MapModel*>(map->Model());
        ASSERT_NE(model, nullptr);
        taps = std::make_unique<ScreenTapper>(*map);
    }
    /// Plays until the scripted customer stands in the line, then seats it at table 0 and plays until it
    /// shows its order.
    void SeatTheCustomer() {
        ASSERT_TRUE(Play([&] { return CustomerIn(CustomerGroupState::Queue); }, FramesPerSecond * 10));
        taps->TapTable(Table0());
        ASSERT_TRUE(Play([&] { return Table0().ActiveCustomer() == Customer(); }, FramesPerSecond * 10))
            << "the customer was not seated at table 0";
        ASSERT_TRUE(
            Play([&] { return CustomerIn(CustomerGroupState::OrderAvailable); }, FramesPerSecond * 20));
    }
    /// Taps the active object of that name in the next frame, as scripted input does, and plays the
    /// frames of its press and release.
    void TapNamed(const std::string& target) {
        input = Engine::ScriptedInput::Parse(
            R"([{"type":"tap","frame":)" + std::to_string(Now() + 1) + R"(,"target":")" + target + R"("}])",
            "taps.json");
        input->Attach();
        Play([] { return false; }, 3);
    }
    /// The frame the term was last asked for, or -1.
    int LineFrame(const std::string& term) const {
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (line->term == term)
                return line->frame;
        return -1;
    }

    std::vector<Line> lines;
    int tutorialStart = -1;
    std::unique_ptr<Engine::ScriptedInput> input;
};
