/*
 * Shifts the camera object once, at creation, on tall screens; later changes of screen size have
 * no effect.
 */
#include "common/camera/AspectRatioCameraOffset.h"

#include "engine/app/Screen.h"
#include "engine/scene/Transform.h"

bool AspectRatioCameraOffset::IsUltraWide() const {
    // A 1080 by 2400 screen gives 2.22 and passes the default 1.8, while 1080 by 1920 gives 1.78
    // and does not. The casts avoid integer division.
    const int width = Engine::Screen::width();
    return width > 0 &&
           static_cast<float>(Engine::Screen::height()) / static_cast<float>(width) > triggerAspect;
}

void AspectRatioCameraOffset::Awake() {
    if (IsUltraWide())
        GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + camPosOffset);
}
