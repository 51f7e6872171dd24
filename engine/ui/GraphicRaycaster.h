#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace Engine {

class Canvas;

/// Hits the raycast-target graphics of the canvas on its object (not those of nested canvases,
/// which need their own). Graphics drawn later lie on top, so they sort first and block the pointer
/// for everything below them.
class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;
    const void* RootIdentity() const override;

private:
    Canvas* OwnCanvas() const;
};

}  // namespace Engine
