#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A control that raises onClick when it is clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised on each click.
    Event<>& OnClick() { return onClick; }
    void OnPointerClick(PointerEventData& eventData) override;
    /// Clicks it as the pointer would (nothing when inactive or not interactable).
    void Press();

private:
    Event<> onClick;
};

}  // namespace Engine
