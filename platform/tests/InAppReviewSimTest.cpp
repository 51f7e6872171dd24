/*
 * Checks that the simulated review service holds each answer until the next StepFrame, takes
 * request results from a script in order, and is shared through Device() for as long as the data
 * folder stays the same.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/app/Application.h"
#include "engine/testing/TestSupport.h"
#include "platform/review/InAppReviewSim.h"

namespace {

using Platform::Review::InAppReviewSim;
using Platform::Review::ReviewErrorCode;

TEST(InAppReviewSimTest, CallsAreAnsweredAtTheNextFrameInTheirScriptedOrder) {
    InAppReviewSim review("");
    // One code is used per request: the first gets NoError, the second ErrorRequestingFlow. Both
    // are answered by the same frame.
    review.ScriptRequests({ReviewErrorCode::NoError, ReviewErrorCode::ErrorRequestingFlow});
    // A frame with nothing asked answers nothing.
    review.StepFrame();
    auto* first = review.RequestReviewFlow();
    auto* second = review.RequestReviewFlow();
    EXPECT_FALSE(first->isDone);
    review.StepFrame();
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(second->error, ReviewErrorCode::ErrorRequestingFlow);
    // Asked after everything was answered: answered by the next frame too.
    auto* launch = review.LaunchReviewFlow();
    EXPECT_FALSE(launch->isDone);
    review.StepFrame();
    EXPECT_TRUE(launch->isDone);
}

TEST(InAppReviewSimTest, TheDevicesServiceFollowsTheDataFolder) {
    Testing::TempFolder folder;
    Engine::Application::SetPersistentDataPath(folder.Path() / "a");
    InAppReviewSim& first = InAppReviewSim::Device();
    // This error is left unused on purpose: if the service for folder b were the same one, its
    // first request would fail with it.
    first.ScriptRequests({ReviewErrorCode::ErrorRequestingFlow});
    EXPECT_EQ(&InAppReviewSim::Device(), &first);
    Engine::Application::SetPersistentDataPath(folder.Path() / "a");
    EXPECT_EQ(&InAppReviewSim::Device(), &first);
    // Another folder, another device: its service answers by its own (empty) script.
    Engine::Application::SetPersistentDataPath(folder.Path() / "b");
    InAppReviewSim& other = InAppReviewSim::Device();
    auto* request = other.RequestReviewFlow();
    other.StepFrame();
    EXPECT_EQ(request->error, ReviewErrorCode::NoError);
    EXPECT_EQ(&InAppReviewSim::Device(), &other);
    // The data path is process-wide, so it is cleared before the temporary folder disappears.
    Engine::Application::SetPersistentDataPath({});
}

}  // namespace
