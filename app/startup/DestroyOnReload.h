#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

/// Marks a scene object that a reload destroys.
class DestroyOnReload final : public Engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleReload();
    Engine::EventToken token = 0;
};
