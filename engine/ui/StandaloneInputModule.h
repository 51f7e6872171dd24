#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

/// The input module for touches and the mouse: per pointer it raycasts, raises enter and exit,
/// down, up and click, and begin-drag, drag and end-drag once the pointer passes the drag threshold.
///
/// A press goes to the nearest handler of pointer-down from the object under the pointer upwards
/// (else the nearest click handler); the release raises the click on it when the pointer is over
/// the same click handler and the press is still eligible. A drag that reaches another object than
/// the pressed one cancels the click.
class StandaloneInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    void Process() override;

    /// The pointer data of the touch (made on first use), updated to the touch's position with a fresh
    /// raycast; `pressed` and `released` tell whether the touch began or ended in this frame.
    PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    /// The pointer data of the mouse button (the mouse is finger 0: while it is down, its touch data),
    /// with the button's press and release of this frame.
    PointerEventData* GetMousePointerEventData(InputButton button, bool& pressed, bool& released);
    /// The stored data of the pointer, or null.
    PointerEventData* GetPointerData(int pointerId) const;

protected:
    void DeactivateModule() override;

private:
    PointerEventData* GetOrCreate(int pointerId, bool& created);
    void Raycast(PointerEventData& data);
    void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    void ProcessMouseHover();

    std::map<int, std::unique_ptr<PointerEventData>> pointerData;
    std::vector<RaycastResult> raycastCache;
};

}  // namespace Engine
