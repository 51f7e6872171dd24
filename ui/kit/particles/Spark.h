#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/providers/IRandomProvider.h"

/// One spark of a sparkle area: an image that appears at a random point of the area, then shrinks
/// and fades out over its life and reports that it is done.
class Spark {
public:
    /// The colour a spark fades towards: transparent white.
    static constexpr Engine::Color targetColor{1, 1, 1, 0};

    /// `bounds` is the area's rectangle, in the image's local space; `random` outlives the spark.
    Spark(Engine::Image* image, const Engine::Rect& bounds, float animationDuration,
          Quorvane::IRandomProvider& random);

    /// Starts a new life: placed at a random point of the area, turned by a random angle, shown.
    void Prepare();
    /// Advances the life by `delta` seconds; a spark whose life is over hides and raises OnComplete.
    void Animate(float delta);
    /// Hides the spark.
    void Deactivate();
    /// Raised with the spark when its life is over.
    Engine::Event<Spark*>& OnComplete() { return onComplete; }

private:
    void SetShown(bool shown);

    Engine::Event<Spark*> onComplete;
    Engine::Weak<Engine::Image> image;
    Engine::Rect bounds;
    Engine::Weak<Engine::RectTransform> transform;
    float animationDuration;
    float offset = 0;
    Quorvane::IRandomProvider& random;
};
