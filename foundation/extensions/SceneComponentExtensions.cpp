/*
 * Postpones an action by wrapping it in a routine that yields a wait and then calls it. The
 * starting methods move the action into one of two runners and hand that to the component's
 * StartCoroutine. The runners take their parameters by value, so the suspended routine owns the
 * action after the caller has returned.
 */
#include "foundation/extensions/SceneComponentExtensions.h"

#include "engine/scene/GameObject.h"
#include "foundation/routines/Yielder.h"

Engine::Coroutine SceneComponentExtensions::DelayCall(Engine::Behaviour& component, float delaySeconds,
                                                      std::function<void()> action) {
    // Turning the seconds into a wait instruction lets both DelayCall overloads share one runner.
    return component.StartCoroutine(
        DelayedCallRunner(Engine::WaitForSeconds{delaySeconds}, std::move(action)));
}

Engine::Coroutine SceneComponentExtensions::DelayCall(Engine::Behaviour& component,
                                                      Engine::YieldInstruction yieldInstruction,
                                                      std::function<void()> action) {
    return component.StartCoroutine(DelayedCallRunner(std::move(yieldInstruction), std::move(action)));
}

Engine::Coroutine SceneComponentExtensions::DelayCallByFrames(Engine::Behaviour& component, int frameCount,
                                                              std::function<void()> action) {
    return component.StartCoroutine(DelayedFramesRunner(frameCount, std::move(action)));
}

Engine::Routine SceneComponentExtensions::DelayedCallRunner(Engine::YieldInstruction yieldInstruction,
                                                            std::function<void()> action) {
    co_yield yieldInstruction;
    // An empty function throws std::bad_function_call here, after the wait, and not when the delay
    // is requested.
    action();
}

Engine::Routine SceneComponentExtensions::DelayedFramesRunner(int frameCount, std::function<void()> action) {
    co_yield Yielder::WaitFrames(frameCount);
    action();
}

// This switches the whole owning object, so its other components are affected too, and turning it
// off ends the delayed calls it hosts.
void SceneComponentExtensions::SetActive(Engine::Component& component, bool active) {
    component.GetGameObject()->SetActive(active);
}
