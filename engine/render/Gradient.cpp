#include "engine/render/Gradient.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::White();
    // The nearest key at or before the time and the nearest after it, whatever order the keys are in.
    const GradientColorKey* below = nullptr;
    const GradientColorKey* above = nullptr;
    const GradientColorKey* first = &keys.front();
    const GradientColorKey* last = &keys.front();
    for (const GradientColorKey& key : keys) {
        if (key.time < first->time)
            first = &key;
        if (key.time >= last->time)
            last = &key;
        if (key.time <= time && (below == nullptr || key.time >= below->time))
            below = &key;
        if (key.time > time && (above == nullptr || key.time < above->time))
            above = &key;
    }
    if (below == nullptr)
        return first->color;
    if (above == nullptr)
        return last->color;
    return Color::Lerp(below->color, above->color, (time - below->time) / (above->time - below->time));
}

}  // namespace Engine
