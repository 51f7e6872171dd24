#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/IEventSystemHandler.h"

namespace Engine {

/// A UI control that can be switched off and shows whether it is pressed.
///
/// It is interactable when its own flag is set and no enabled canvas group above it forbids
/// interaction.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// The control's own switch.
    bool Interactable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }
    /// The switch and the canvas groups above allow interaction.
    bool IsInteractable() const;
    /// The left button (or a finger) is down on it and the pointer is over it.
    bool IsPressed() const { return IsActiveAndEnabled() && pointerInside && pointerDown; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool interactable = true;
    bool pointerDown = false;
    bool pointerInside = false;
};

}  // namespace Engine
