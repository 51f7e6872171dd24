#pragma once

#include "ui/kit/input/IQuorvaneInputModule.h"

namespace Quorvane::Testing {

/// Answers the layer query with the value the test sets; it has no pointer data to give.
class TestQuorvaneInputModule final : public EventSystems::IQuorvaneInputModule {
public:
    /// Not available here: throws NotImplementedException.
    Engine::PointerEventData* GetCurrentPointerEventData(Engine::InputButton button) override;
    /// Not available here: throws NotImplementedException.
    Engine::PointerEventData* GetCurrentPointerEventData(Engine::InputButton button, bool& pressed,
                                                         bool& released) override;
    /// Not available here: throws NotImplementedException.
    Engine::PointerEventData* GetTouchEventData(const Engine::Touch& touch, bool& pressed,
                                                bool& released) override;
    bool IsPointerOverLayer(Engine::InputButton, int) override { return isPointerOverLayerReturnValue; }

    void SetIsPointerOverLayerReturnValue(bool value) { isPointerOverLayerReturnValue = value; }

private:
    bool isPointerOverLayerReturnValue = false;
};

}  // namespace Quorvane::Testing
