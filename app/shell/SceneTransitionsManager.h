#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "ui/kit/CameraUI.h"

class FadeToBlackSceneTransition;

/// The screen root of the scene transitions, drawn above every other layer; also a routine host.
class SceneTransitionsManager : public CameraUI, public ICoroutineRunner {
public:
    /// The black fade below this root. Throws InvalidOperationException when the root has none.
    ::FadeToBlackSceneTransition& FadeToBlackSceneTransition() const;

    using ICoroutineRunner::StartCoroutine;
    Engine::Coroutine StartCoroutine(std::shared_ptr<Engine::IEnumerator> routine) override {
        return Engine::Behaviour::StartCoroutine(std::move(routine));
    }
    void StopCoroutine(const Engine::Coroutine& handle) override { Engine::Behaviour::StopCoroutine(handle); }
    void StopAllCoroutines() override { Engine::Behaviour::StopAllCoroutines(); }
    std::shared_ptr<Engine::ObjectLife> RunnerLife() const override { return Life(); }
    std::string RunnerName() const override { return ToString(); }

protected:
    void Awake() override;

private:
    Engine::Weak<::FadeToBlackSceneTransition> fade;
};
