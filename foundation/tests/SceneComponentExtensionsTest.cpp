/*
 * Drives the delayed-call and SetActive helpers on a live component, stepping the engine by hand
 * in quarter-second frames. The host journals its update callbacks and the delayed actions write
 * to the same journal, so a test can check both how often an action ran and where in the frame it
 * ran. The fixture runs one frame and clears the journal before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/extensions/SceneComponentExtensions.h"
#include "foundation/extensions/TranformExtensions.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

std::vector<std::string> journal;

class DelayHost : public Behaviour {
protected:
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
};

class SceneComponentExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        host = GameObject::Create("Host")->AddComponent<DelayHost>();
        // The host gets through its first frame here, and the second clear drops what that frame
        // journaled, so tests see their own entries only.
        Frame();
        journal.clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        journal.clear();
    }
    // A quarter of a second is exact in binary floating point, so two frames add up to exactly 0.5
    // and delays end on a predictable frame.
    static void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Runtime::StepWithDelta(0.25);
    }
    std::function<void()> Record(const std::string& entry) {
        // The entry is captured by value because the action may run frames later, when the
        // caller's string is gone.
        return [entry] { journal.push_back(entry); };
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    DelayHost* host = nullptr;
};

TEST_F(SceneComponentExtensionsTest, DelayCallWaitsSecondsOfGameTimeThatStandStillAtTimeScaleZero) {
    SceneComponentExtensions::DelayCall(*host, 0.5f, Record("called"));
    // This frame uses up 0.25 of the 0.5 seconds. The ten frames at scale zero add nothing, and
    // the first frame at scale one reaches 0.5 and runs the action.
    Frame();
    Time::SetTimeScale(0);
    Frame(10);
    EXPECT_EQ(Count("called"), 0);
    Time::SetTimeScale(1);
    Frame();
    EXPECT_EQ(Count("called"), 1);
}

TEST_F(SceneComponentExtensionsTest, DelayCallWithAWaitYieldsItOnce) {
    SceneComponentExtensions::DelayCall(*host, nullptr, Record("next frame"));
    SceneComponentExtensions::DelayCall(*host, WaitForEndOfFrame{}, Record("end of frame"));
    EXPECT_TRUE(journal.empty());
    Frame();
    // A null wait resumes after Update and before LateUpdate of the next frame, while the
    // end-of-frame wait resumes after LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"Update", "next frame", "LateUpdate", "end of frame"}));
}

TEST_F(SceneComponentExtensionsTest, DelayCallByFramesCountsFramesAfterTheStart) {
    // Zero frames means the action runs inside the call itself, before another frame is stepped.
    SceneComponentExtensions::DelayCallByFrames(*host, 0, Record("now"));
    EXPECT_EQ(Count("now"), 1);
    SceneComponentExtensions::DelayCallByFrames(*host, 2, Record("later"));
    Frame();
    EXPECT_EQ(Count("later"), 0);
    Frame();
    EXPECT_EQ(Count("later"), 1);
}

TEST_F(SceneComponentExtensionsTest, AHostSwitchedOffBeforeTheDelayNeverRunsTheAction) {
    SceneComponentExtensions::DelayCall(*host, 0.25f, Record("called"));
    SceneComponentExtensions::SetActive(*host, false);
    SceneComponentExtensions::SetActive(*host, true);
    // Four frames cover 1 second, four times the delay, so a call that was merely postponed by the
    // switch would still show up.
    Frame(4);
    EXPECT_EQ(Count("called"), 0);
}

TEST_F(SceneComponentExtensionsTest, TheRunnersStayUnstartedUntilAHostStartsThem) {
    auto runner = SceneComponentExtensions::DelayedCallRunner(nullptr, Record("call"));
    auto frames = SceneComponentExtensions::DelayedFramesRunner(1, Record("frames"));
    // A frame passes with both runners built but owned by no host, and only the host's own
    // callbacks are journaled.
    Frame();
    EXPECT_TRUE(journal == std::vector<std::string>({"Update", "LateUpdate"}));
    auto* other = GameObject::Create("Other")->AddComponent<DelayHost>();
    other->StartCoroutine(std::move(runner));
    other->StartCoroutine(std::move(frames));
    Frame();
    EXPECT_EQ(Count("call"), 1);
    EXPECT_EQ(Count("frames"), 1);
}

// Each call flips the state left by the one before, so a helper that did nothing would fail its
// check.
TEST_F(SceneComponentExtensionsTest, EverySetActiveSwitchesTheOwningObject) {
    GameObject* go = host->GetGameObject();
    ComponentExtensions::SetActive(*host, false);
    EXPECT_FALSE(go->ActiveSelf());
    TranformExtensions::SetActive(*go->GetTransform(), true);
    EXPECT_TRUE(go->ActiveSelf());
    SceneComponentExtensions::SetActive(*go->GetTransform(), false);
    EXPECT_FALSE(go->ActiveSelf());
}

}  // namespace
