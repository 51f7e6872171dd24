#pragma once

/// A camera the player drags over the map; controls that take a held finger switch the drag off.
class IDraggableCamera {
public:
    virtual ~IDraggableCamera() = default;
    /// Whether dragging moves the camera.
    virtual bool DragEnabled() const = 0;
    virtual void SetDragEnabled(bool value) = 0;
};
