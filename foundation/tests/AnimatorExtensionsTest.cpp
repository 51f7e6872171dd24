/*
 * Tests the play-and-wait routines for Animator and Animation by stepping the runtime in fixed
 * frames and checking after which frame the routine leaves its host. A step lasts 0.125 s, so a
 * 0.5 s clip takes four frames and a 0.25 s clip two. The Animator routines add one frame before
 * and one after the clip, while the Animation routines end in the frame where the clip stops.
 * Expected frame counts therefore depend on the clip lengths set in the two Make helpers.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/extensions/AnimationExtensions.h"
#include "foundation/extensions/AnimatorExtensions.h"

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::LogCapture;

namespace {

// Adds nothing to Behaviour; the tests need a component of their own to run coroutines on and to
// count them.
class AnimationHost : public Behaviour {};

class AnimatorExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The routines run on another object than the animated one, so the host stays when the
        // animator is destroyed.
        host = GameObject::Create("Host")->AddComponent<AnimationHost>();
        animated = GameObject::Create("Door");
        // Frames of an eighth of a second keep the clock exact.
        Frame();
    }
    static void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Runtime::StepWithDelta(0.125);
    }
    Animator* MakeAnimator() {
        auto* animator = animated->AddComponent<Animator>();
        animator->AddState("Idle", AnimationClip{"Idle", 2.0f, true, {}});
        animator->AddState("Open", AnimationClip{"Open", 0.5f, false, {}});
        // The last argument puts Shake on layer 1, while Open stays on layer 0.
        animator->AddState("Shake", AnimationClip{"Shake", 1.0f, false, {}}, 1);
        return animator;
    }
    Animation* MakeAnimation() {
        auto* animation = animated->AddComponent<Animation>();
        // Added first, which makes it the clip used when a call names none.
        animation->AddClip(AnimationClip{"SlideInAnimation", 0.25f, false, {}});
        animation->AddClip(AnimationClip{"SlideOutAnimation", 0.5f, false, {}});
        return animation;
    }

    AnimationHost* host = nullptr;
    GameObject* animated = nullptr;
};

TEST_F(AnimatorExtensionsTest, PlayAndWaitEndsOnTheFrameAfterTheClipHasRunFromTheFirstFrame) {
    auto* animator = MakeAnimator();
    // Disabled beforehand to show that PlayAndWait enables the animator itself, already within
    // StartCoroutine.
    animator->SetEnabled(false);
    host->StartCoroutine(AnimatorExtensions::PlayAndWait(animator, "Open"));
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(animator->CurrentState(), "Open");
    // One frame, then 0.5 s (four frames), then one more frame.
    Frame(5);
    EXPECT_EQ(host->RunningCoroutineCount(), 1);
    Frame();
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(AnimatorExtensionsTest, PlayAndDisableRunsToTheEndAndLeavesTheAnimatorDisabled) {
    auto* animator = MakeAnimator();
    host->StartCoroutine(AnimatorExtensions::PlayAndDisable(animator, "Open"));
    // Five of the six frames have passed, so the animator must still be enabled; it is switched
    // off in the step that ends the routine.
    Frame(5);
    EXPECT_TRUE(animator->Enabled());
    Frame();
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(AnimatorExtensionsTest, TheLayeredFormPlaysOnItsLayerButWaitsForTheClipOfLayerZero) {
    auto* animator = MakeAnimator();
    animator->Play("Open");
    host->StartCoroutine(AnimatorExtensions::PlayAndWait(animator, "Shake", 1, 0.5f));
    EXPECT_EQ(animator->CurrentState(1), "Shake");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(1), 0.5f);
    // Six frames are one, four for the 0.5 s of Open, and one more. The full 1 s of Shake would
    // need ten.
    Frame(6);
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(AnimatorExtensionsTest, ALayerPlayingNothingLogsAndWaitsOnlyItsTwoFrames) {
    LogCapture log;
    auto* animator = animated->AddComponent<Animator>();
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetClipDuration(*animator, 0), 0.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "Animator is not playing! Door"));

    host->StartCoroutine(AnimatorExtensions::PlayAndWait(animator, "Missing"));
    // With a duration of 0 only the frames before and after the clip are left, so the routine ends
    // on the second.
    Frame();
    EXPECT_EQ(host->RunningCoroutineCount(), 1);
    Frame();
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(AnimatorExtensionsTest, AnAnimatorDestroyedDuringTheWaitFailsTheRoutineInsteadOfTouchingIt) {
    LogCapture log;
    auto* animator = MakeAnimator();
    host->StartCoroutine(AnimatorExtensions::PlayAndDisable(animator, "Open"));
    GameObject::Destroy(animator);
    // Eight frames outlast the six of a full wait, so the exception, not a slow routine, is what
    // the log check finds.
    Frame(8);
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Exception, "NullReferenceException"));
}

TEST_F(AnimatorExtensionsTest, AnimationPlayAndWaitEndsInTheStepThatFindsItStopped) {
    auto* animation = MakeAnimation();
    host->StartCoroutine(AnimationExtensions::PlayAndWait(animation));
    EXPECT_EQ(animation->CurrentClip(), "SlideInAnimation");
    Frame();
    EXPECT_EQ(host->RunningCoroutineCount(), 1);
    Frame();  // the 0.25 s clip has run out in this frame's update
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(AnimatorExtensionsTest, AnimationPlayAndWaitOfANamedClipWaitsForThatClip) {
    auto* animation = MakeAnimation();
    host->StartCoroutine(AnimationExtensions::PlayAndWait(animation, "SlideOutAnimation"));
    EXPECT_EQ(animation->CurrentClip(), "SlideOutAnimation");
    // 0.5 s is four frames, so the routine still runs after three.
    Frame(3);
    EXPECT_EQ(host->RunningCoroutineCount(), 1);
    Frame();
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(AnimatorExtensionsTest, AnAnimationThatDoesNotStartEndsTheRoutineAtOnce) {
    auto* animation = MakeAnimation();
    host->StartCoroutine(AnimationExtensions::PlayAndWait(animation, "NoSuchClip"));
    // No frame has been stepped, so the routine ended inside StartCoroutine.
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
    auto* empty = GameObject::Create("Empty")->AddComponent<Animation>();
    host->StartCoroutine(AnimationExtensions::PlayAndWait(empty));
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(AnimatorExtensionsTest, ResetToFirstFrameLeavesTheClipAtItsStartAndNothingPlaying) {
    auto* animation = MakeAnimation();
    animation->Play("SlideOutAnimation");
    // Moves the clip off its start, so the zero time checked below comes from the reset.
    Frame();
    // Without a name the reset goes to the first added clip, not to the one that was playing.
    AnimationExtensions::ResetToFirstFrame(*animation);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->CurrentClip(), "SlideInAnimation");
    EXPECT_FLOAT_EQ(animation->Time(), 0.0f);

    AnimationExtensions::ResetToFirstFrame(*animation, "SlideOutAnimation");
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->CurrentClip(), "SlideOutAnimation");
    EXPECT_FLOAT_EQ(animation->Time(), 0.0f);
}

}  // namespace
