/*
 * Drives one scene load a frame at a time: activation is held until both the fixed wait and the
 * progress check have passed, and only then is IsDone awaited.
 */
#include "app/startup/SceneUtils.h"

Engine::Routine SceneUtils::LoadSceneAsync(
    std::string sceneName, std::function<void(std::shared_ptr<Engine::AsyncOperation>)> asyncOperationSetter,
    Engine::LoadSceneMode mode) {
    auto load = Engine::SceneManager::LoadSceneAsync(sceneName, mode);
    load->SetAllowSceneActivation(false);
    if (asyncOperationSetter)
        asyncOperationSetter(load);
    co_yield Engine::WaitForSecondsRealtime{0.2f};
    while (load->Progress() < 0.9f)
        co_yield nullptr;
    load->SetAllowSceneActivation(true);
    while (!load->IsDone())
        co_yield nullptr;
}
