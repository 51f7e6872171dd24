#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/BaseRaycaster.h"

namespace Engine {

class Canvas;
class Graphic;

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

    /// A graphic of the canvas that rays may hit, and its depth in drawing order below the root canvas.
    struct Candidate {
        Graphic* graphic;
        int depth;
    };

private:
    Canvas* OwnCanvas() const;
    // The canvas's active and enabled graphics in drawing order, collected again only when something
    // below the root canvas changed since they were last.
    const std::vector<Candidate>& Candidates(Canvas& canvas, Canvas& root);

    std::vector<Candidate> candidates;
    Weak<Canvas> collectedRoot;
    std::uint64_t collectedStamp = 0;
    bool collected = false;
    // The hits of the current ray; kept so a ray allocates nothing.
    std::vector<Candidate> hits;
};

}  // namespace Engine
