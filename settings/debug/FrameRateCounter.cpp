#include "settings/debug/FrameRateCounter.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/kit/ViewBuilder.h"

namespace {
// The process's one overlay; empty again when a reset of the engine destroyed it.
Engine::Weak<FrameRateCounter> shown;
}  // namespace

FrameRateCounter* FrameRateCounter::Show() {
    if (FrameRateCounter* existing = shown.Get())
        return existing;
    // The transition layer is drawn above every screen, so the figure stays readable behind fades too.
    Engine::Canvas* canvas = ViewBuilder::MakeCanvas(OBJECT_NAME, nullptr, CanvasId::Transition);
    Engine::GameObject* root = canvas->GetGameObject();
    Engine::GameObject::DontDestroyOnLoad(root);
    auto* counter = root->AddComponent<FrameRateCounter>();
    counter->label = ViewBuilder::MakeText("Label", canvas->GetTransform(),
                                           {{0, 1}, {0, 1}, {12, -44}, {212, -12}}, "FPS", 24);
    shown = counter;
    return counter;
}

FrameRateCounter* FrameRateCounter::Current() {
    return shown.Get();
}

void FrameRateCounter::Update() {
    ++frames;
    elapsed += Engine::Time::unscaledDeltaTime();
    if (elapsed < 1)
        return;
    framesPerSecond = static_cast<int>(static_cast<float>(frames) / elapsed + 0.5f);
    frames = 0;
    elapsed = 0;
    label->SetText("FPS " + std::to_string(framesPerSecond));
}
