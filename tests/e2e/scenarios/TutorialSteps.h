#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/session/GameSession.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameCapture.h"
#include "service/helpers/TutorialHand.h"
#include "tests/e2e/bot/ScreenTapper.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "world/companion/CompanionView.h"
#include "world/companion/ICompanionModel.h"
#include "world/tutorials/TutorialModel.h"
#include "world/tutorials/TutorialSequence.h"
#include "world/tutorials/TutorialView.h"

/// What the tutorial scenarios do to the running session's tutorials.
namespace TutorialSteps {

/// Marks the saved step open again, so that its trigger starts it; whether the session has the steps.
inline bool Reopen(const std::string& step) {
    auto* tutorials = dynamic_cast<TutorialModel*>(GameSession::Current()->TutorialModel());
    if (tutorials == nullptr)
        return false;
    for (TutorialStepData& saved : tutorials->Data().Steps()) {
        if (saved.Step == step)
            saved.Completed = false;
    }
    return true;
}

/// Marks every saved step done, as for a player past every tutorial, and lets a running step go;
/// whether the session has the steps.
inline bool CompleteAll() {
    auto* tutorials = dynamic_cast<TutorialModel*>(GameSession::Current()->TutorialModel());
    if (tutorials == nullptr)
        return false;
    for (TutorialStepData& saved : tutorials->Data().Steps())
        saved.Completed = true;
    tutorials->AbandonStep();
    return true;
}

/// The session's sequence playing the step.
template <class T>
T& Sequence(TutorialStepId id) {
    TutorialSequence* sequence = nullptr;
    GameSession::Current()->TutorialView()->TryGetTutorialSequence(id, sequence);
    return *dynamic_cast<T*>(sequence);
}

/// Taps the narrator on screen as the player does: the bubble while its line types, then the full-screen
/// block once the line waits for its tap. `play(predicate, frames)` steps frames until the predicate
/// holds; it is stepped until the tap has landed and the block has lifted (the next line's show, or the
/// bubble's hide, takes it off), so that the next tap reaches what lies under it.
template <class Play>
::testing::AssertionResult TapNarratorOnScreen(Play&& play) {
    constexpr int kFrames = ScreenTapper::MAX_WAIT_FRAMES + 60;
    ICompanionModel& narrator = *GameSession::Current()->CompanionModel();
    CompanionView& view = GameSession::Current()->UIManager()->PersistentUIView()->CompanionView();
    const Engine::GameObject& block = *view.BlockButton()->GetGameObject();
    ScreenTapper tapper;
    if (!narrator.IsTypingFinished()) {
        tapper.Tap(*view.CompleteButton()->GetGameObject(), "the narrator's bubble");
        play([&] { return !tapper.Pending(); }, kFrames);
    }
    if (!play([&] { return block.ActiveInHierarchy(); }, kFrames))
        return ::testing::AssertionFailure() << "the narrator's line never waited for a tap";
    bool clicked = false;
    const Engine::EventToken click = view.OnBlockButtonClicked().Add([&] { clicked = true; });
    tapper.Tap(*view.BlockButton()->GetGameObject(), "the narrator's block");
    play([&] { return clicked; }, kFrames);
    view.OnBlockButtonClicked().Remove(click);
    if (!clicked)
        return ::testing::AssertionFailure() << "the tap on the narrator's block never reached it";
    if (!play([&] { return !block.ActiveInHierarchy(); }, kFrames))
        return ::testing::AssertionFailure() << "the narrator's block stayed over the screen after its tap";
    return ::testing::AssertionSuccess();
}

/// The sequence's hand, shown, changes at least a quarter of the pixels of its square as `camera` draws
/// it, in frames drawn as the player sees them (in `folder`): it is not hidden under what it points at.
/// `VELMORA_KEEP_FRAME=prefix` keeps each frame as `prefix-<name>.png`.
inline void ExpectHandDrawn(TutorialSequence& sequence, const char* name, const Engine::Camera& camera,
                            const std::filesystem::path& folder) {
    TutorialHand& hand = *sequence.Hand();
    ASSERT_TRUE(hand.GetGameObject()->ActiveSelf()) << name << ": the hand is shown";
    const std::filesystem::path shown = folder / "frame-with-hand";
    const std::filesystem::path hidden = folder / "frame-without-hand";
    std::filesystem::create_directories(shown);
    std::filesystem::create_directories(hidden);
    const Testing::Frame with = Testing::CaptureFrame(shown);
    hand.Hide();
    const Testing::Frame without = Testing::CaptureFrame(hidden);
    hand.Show();
    if (const char* keep = std::getenv("VELMORA_KEEP_FRAME"))
        std::filesystem::copy_file(shown / "frame.png", std::string(keep) + "-" + name + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(with && without) << name << ": no frame drawn";
    int changed = 0, area = 0;
    Testing::OnScreen(with, hand, camera).ForEachPixel([&](int x, int y) {
        ++area;
        changed += with.At(x, y) != without.At(x, y);
    });
    ASSERT_GT(area, 0) << name << ": the hand is off the screen";
    EXPECT_GT(changed * 4, area) << name << ": the hand is hidden under the screen it points at";
}

}  // namespace TutorialSteps
