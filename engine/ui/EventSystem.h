#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class BaseInputModule;

/// Routes pointer input to scene objects: each frame the current event system lets its active
/// input module process the input. Only the first enabled event system processes.
class EventSystem : public Behaviour {
public:
    ~EventSystem() override;

    /// The first enabled event system, or null.
    static EventSystem* current();

    /// The module that processed the latest frame, or null.
    BaseInputModule* currentInputModule() const { return currentModule.Get(); }
    /// Re-reads the input modules on this object.
    void UpdateModules();

    /// Pixels a pointer must move from its press before a drag begins.
    int PixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(int value) { pixelDragThreshold = value; }

    /// Every hit of every raycaster under the pointer, front-most first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    /// Processes one frame of input at once (also what Update does).
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static inline std::vector<EventSystem*> systems;
    std::vector<Weak<BaseInputModule>> modules;
    Weak<BaseInputModule> currentModule;
    int pixelDragThreshold = 10;
    int processedFrame = -1;
};

}  // namespace Engine
