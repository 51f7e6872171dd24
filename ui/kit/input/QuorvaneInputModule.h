#pragma once

#include "engine/ui/StandaloneInputModule.h"
#include "ui/kit/input/IQuorvaneInputModule.h"

namespace Quorvane::EventSystems {

/// The one input module of the process. The first one started survives scene loads; one started
/// while another is the current module removes its own object.
class QuorvaneInputModule : public Engine::StandaloneInputModule, public IQuorvaneInputModule {
public:
    Engine::PointerEventData* GetCurrentPointerEventData(Engine::InputButton button) override;
    Engine::PointerEventData* GetCurrentPointerEventData(Engine::InputButton button, bool& pressed,
                                                         bool& released) override;
    Engine::PointerEventData* GetTouchEventData(const Engine::Touch& touch, bool& pressed,
                                                bool& released) override;
    bool IsPointerOverLayer(Engine::InputButton button, int layerNum) override;

protected:
    void Start() override;
};

}  // namespace Quorvane::EventSystems
