#pragma once

#include <filesystem>
#include <memory>

#include "app/session/GameSession.h"
#include "app/startup/ApplicationSession.h"
#include "app/startup/GameScenes.h"
#include "app/startup/LoadingScene.h"
#include "app/tests/TutorialsDoneSave.h"
#include "common/shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "world/saga_map/ISagaMapManager.h"

namespace GameBench {

/// The repository's resource folder: the nearest "resources" above the executable.
inline std::filesystem::path FindResources() {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    for (auto dir = exe.parent_path(); !ec && !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "resources" / "Settings"))
            return dir / "resources";
    }
    return std::filesystem::current_path() / "resources";
}

/// Whether the session's map context is active and initialised.
inline bool ContextReady() {
    GameSession* session = GameSession::Current();
    return session != nullptr && session->ActiveContext() != nullptr &&
           session->ActiveContext()->Initialized();
}

/// Forgets the engine's and the start-up's state, as a new process would start.
inline void ForgetProcess() {
    Engine::Runtime::Reset();
    ApplicationSession::ResetForTests();
    Quorvane::Threading::MainThread::ResetForTests();
    LoadingScene::ResetForTests();
}

/// One frame as a headless run steps it: the worker queue is waited for first.
inline void HeadlessFrame() {
    Quorvane::Threading::TaskRunner::Instance().WaitIdle();
    Engine::Runtime::Step();
}

/// Whether the session's saga map is open.
inline bool SagaMapOpen() {
    GameSession* session = GameSession::Current();
    return session != nullptr && session->SagaManager() != nullptr && session->SagaManager()->IsOpen();
}

/// Starts a new process's game headless on a fresh `dataDir` holding a returning player's save (every
/// tutorial done, so no first tutorial takes the stage and the saga map opens), and steps it past the
/// loading screen's fade and the map's own start-up; whether the map context is then ready.
inline bool StartHeadlessGame(const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Testing::PlantSaveJson(dataDir, Testing::TutorialsDoneSaveJson(FindResources()));
    Engine::Debug::SetConsoleOutput(false);
    Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>());
    Engine::Runtime::SetHeadless(true);
    ForgetProcess();
    Engine::Application::SetPersistentDataPath(dataDir);
    Engine::PlayerPrefs::SetFilePath(dataDir / "prefs.json");
    Engine::Resources::SetRoot(FindResources());
    GameScenes::RegisterAll();
    ApplicationSession::OnAppLaunch();
    Engine::SceneManager::LoadScene(SceneNames::SplashScreen, Engine::LoadSceneMode::Single);
    for (int frame = 0; frame < 10000 && !ContextReady(); ++frame)
        HeadlessFrame();
    for (int frame = 0; frame < 300; ++frame)
        HeadlessFrame();
    return ContextReady();
}

}  // namespace GameBench
