#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// A scroll view: a content rectangle moved inside the view along the enabled axes.
class ScrollRect : public Behaviour {
public:
    /// The rectangle that scrolls; null when none is set or it has been destroyed.
    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }
    /// Whether the content scrolls sideways.
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    /// Whether the content scrolls up and down.
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }

private:
    Weak<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
};

}  // namespace Engine
