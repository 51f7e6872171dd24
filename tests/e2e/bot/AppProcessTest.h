#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/session/GameSession.h"
#include "app/startup/ApplicationSession.h"
#include "app/startup/GameScenes.h"
#include "app/startup/LoadingScene.h"
#include "app/tests/TutorialsDoneSave.h"
#include "common/shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Debug.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "tests/e2e/bot/StagePlayer.h"

/// A fresh process for each test: an empty engine, no services, a data folder of its own holding a new
/// player's save whose tutorial steps are all completed (unless the test plays as a new player), the
/// game's scenes registered, and the log messages collected. Nobody presses the pre-stage popup's play
/// button unless the test lets the stage player do so.
class AppProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        ApplicationSession::ResetForTests();
        Quorvane::Threading::MainThread::ResetForTests();
        LoadingScene::ResetForTests();
        dataDir = folder.Path();
        Engine::Application::SetPersistentDataPath(dataDir);
        Engine::PlayerPrefs::SetFilePath(dataDir / "prefs.json");
        if (!newPlayer)
            Testing::PlantTutorialsDoneSave(dataDir);
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        GameScenes::RegisterAll();
        StagePlayer::AttachToSessions();
        StagePlayer::SetHoldAtPopup(true);
        StagePlayer::SetPlaying(true);
        logToken =
            Engine::Debug::AddListener([this](const Engine::LogEntry& e) { logs.push_back(e.message); });
    }
    void TearDown() override {
        // As the executable quits: the workers' last jobs (a cloud upload among them) end before the
        // services they use go, and the main thread's queue, through which they finish, is still there
        // while the session closes.
        Engine::BackgroundWork::Settle();
        Quorvane::Threading::TaskRunner::Instance().WaitIdle();
        // As the quit does, the session ends while its scenes still stand: its models and controllers
        // reach their views on the way out (a cooking stove's fire, a dish's cooking sound), so a test
        // that stops in the middle of a stage must not clear the world under them first.
        if (GameSession* session = GameSession::Current())
            session->Terminate();
        Engine::Runtime::Reset();
        ApplicationSession::ResetForTests();
        Engine::Debug::RemoveListener(logToken);
        Quorvane::Threading::MainThread::ResetForTests();
        // Work that could not finish held the close for seconds and was then cut off.
        EXPECT_EQ(
            std::count(logs.begin(), logs.end(), "Online work was still running when the application closed"),
            0);
        StagePlayer::SetHoldAtPopup(false);
        StagePlayer::SetPlaying(false);
        StagePlayer::DetachFromSessions();
    }

    /// The stage player attached to the newest session, or null before a session has started.
    static StagePlayer* AttachedPlayer() { return StagePlayer::Current(); }
    /// Whether the attached player taps at all (set before the process starts; on at the start of a test).
    static void SetPlayerPlaying(bool playing) { StagePlayer::SetPlaying(playing); }
    /// Whether the attached player leaves the pre-stage popup's play button alone (set before the process
    /// starts; on at the start of a test).
    static void SetPlayerHoldsAtPopup(bool hold) { StagePlayer::SetHoldAtPopup(hold); }

    /// The start hook, then the first scene, as the executable does.
    static void StartProcess() {
        ApplicationSession::OnAppLaunch();
        Engine::SceneManager::LoadScene(SceneNames::SplashScreen, Engine::LoadSceneMode::Single);
    }
    // Frames wait for the background work of the frame before them (the workers, and the services' own
    // threads, whose answers a sign-in or a purchase waits for), as headless runs do, so the outcome does
    // not depend on thread timing on a loaded machine.
    template <class P>
    static bool StepUntil(P&& predicate, int maxFrames) {
        for (int i = 0; i < maxFrames && !predicate(); ++i) {
            Engine::BackgroundWork::Settle();
            Engine::Runtime::Step();
        }
        return predicate();
    }
    /// The screen point (from the bottom left) at the centre of the element, seen through the camera its
    /// canvas is bound to (an overlay canvas's corners are screen points already). The root canvas is
    /// placed first, as a raycast places it, in case its camera moved after this frame's placement.
    static Engine::Vector2 ScreenCentre(const Engine::Component* element) {
        Engine::Canvas* canvas = element->GetComponentInParent<Engine::Canvas>();
        if (canvas != nullptr)
            canvas->RootCanvas()->UpdateRootTransform();
        auto* rect = static_cast<Engine::RectTransform*>(element->GetTransform());
        auto corners = rect->GetWorldCorners();
        const Engine::Camera* camera =
            canvas != nullptr ? canvas->RootCanvas()->EventCamera() : Engine::Camera::main();
        if (camera == nullptr)
            return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Engine::Vector3 low = camera->WorldToScreenPoint(corners[0]);
        Engine::Vector3 high = camera->WorldToScreenPoint(corners[2]);
        return {(low.x + high.x) / 2, (low.y + high.y) / 2};
    }
    /// Steps until the session's saga map is open.
    static bool StepUntilSagaMapOpen(int maxFrames = 2000) {
        return StepUntil(
            [] {
                GameSession* session = GameSession::Current();
                return session != nullptr && session->SagaManager() != nullptr &&
                       session->SagaManager()->IsOpen();
            },
            maxFrames);
    }
    /// A session exists and its loading scene is gone.
    static bool Loaded() {
        return GameSession::Current() != nullptr && !LoadingScene::IsLoading() &&
               Engine::SceneManager::GetSceneByName(SceneNames::Loading) == nullptr;
    }

    /// Set by a test that starts from an empty data folder, first-launch tutorial included.
    bool newPlayer = false;
    Testing::TempFolder folder;
    std::filesystem::path dataDir;
    std::vector<std::string> logs;
    int logToken = 0;
};
