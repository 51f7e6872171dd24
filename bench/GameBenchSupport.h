#pragma once

#include <filesystem>

#include "app/session/GameSession.h"
#include "app/startup/ApplicationSession.h"
#include "app/startup/LoadingScene.h"
#include "engine/app/Runtime.h"
#include "foundation/threading/MainThread.h"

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
    Quorvane::Threading::MainThread::ResetForTests();
    ApplicationSession::ResetForTests();
    LoadingScene::ResetForTests();
}

}  // namespace GameBench
