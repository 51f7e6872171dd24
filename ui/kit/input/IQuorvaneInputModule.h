#pragma once

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvane::EventSystems {

/// The interface input module's pointer queries.
class IQuorvaneInputModule {
public:
    virtual ~IQuorvaneInputModule() = default;
    /// The mouse pointer data of the button.
    virtual Engine::PointerEventData* GetCurrentPointerEventData(Engine::InputButton button) = 0;
    /// The same, with whether the button went down or up in this frame.
    virtual Engine::PointerEventData* GetCurrentPointerEventData(Engine::InputButton button, bool& pressed,
                                                                 bool& released) = 0;
    /// The pointer data of the touch, with whether it began or ended in this frame.
    virtual Engine::PointerEventData* GetTouchEventData(const Engine::Touch& touch, bool& pressed,
                                                        bool& released) = 0;
    /// True when the object the pointer has entered exists and lies on the layer.
    virtual bool IsPointerOverLayer(Engine::InputButton button, int layerNum) = 0;
};

}  // namespace Quorvane::EventSystems
