/*
 * Overwrites the rectangle's bottom offset with the safe area's YMin, keeping the left one; a
 * non-UI transform is left alone.
 */
#include "ui/kit/layout/SafeAreaHeightAdjustment.h"

#include "engine/app/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI {

void SafeAreaHeightAdjustment::Start() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (rect == nullptr)
        return;
    rect->SetOffsetMin({rect->OffsetMin().x, Engine::Screen::safeArea().YMin()});
}

}  // namespace Quorvane::UI
