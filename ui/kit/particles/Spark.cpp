/*
 * Keeps one image going through repeated lives: Prepare resets the elapsed time and places the
 * image, Animate advances it until the duration is reached, then hides it and raises the
 * completion event. The image and its transform are held weakly, so each step skips whichever is
 * gone while the timing goes on.
 */
#include "ui/kit/particles/Spark.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

Spark::Spark(Engine::Image* image, const Engine::Rect& bounds, float animationDuration,
             Quorvane::IRandomProvider& random)
    : image(image),
      bounds(bounds),
      transform(image ? image->GetRectTransform() : nullptr),
      animationDuration(animationDuration),
      random(random) {}

void Spark::SetShown(bool shown) {
    if (Engine::Image* target = image.Get())
        target->GetGameObject()->SetActive(shown);
}

// Scale and colour keep their last values here; the first Animate call of the new life overwrites
// them.
void Spark::Prepare() {
    offset = 0;
    if (Engine::RectTransform* rect = transform.Get()) {
        const float x = random.Range(bounds.XMin(), bounds.XMax());
        const float y = random.Range(bounds.YMin(), bounds.YMax());
        rect->SetLocalPosition({x, y, 0});
        rect->SetLocalRotation(Engine::Quaternion::Euler(0, 0, random.Value() * 360.0f));
    }
    SetShown(true);
}

void Spark::Animate(float delta) {
    // Tested before time is added, so the end is reported on the call after the one that reached
    // the duration.
    if (offset >= animationDuration) {
        SetShown(false);
        onComplete.Invoke(this);
        return;
    }
    offset += delta;
    // The elapsed seconds themselves drive the shrink and the fade, unclamped.
    if (Engine::RectTransform* rect = transform.Get())
        rect->SetLocalScale(Engine::Vector3{1, 1, 1} * (1 - offset));
    // Red, green and blue stay at 1 and only alpha changes: at 0.25 seconds alpha and scale are
    // both 0.75.
    if (Engine::Image* target = image.Get()) {
        const Engine::Color from = Engine::Color::White();
        target->SetColor(
            {from.r + (targetColor.r - from.r) * offset, from.g + (targetColor.g - from.g) * offset,
             from.b + (targetColor.b - from.b) * offset, from.a + (targetColor.a - from.a) * offset});
    }
}

void Spark::Deactivate() {
    SetShown(false);
}
