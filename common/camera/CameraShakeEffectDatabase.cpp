/*
 * Scans the effects in list order for an exact, case-sensitive name match and returns a pointer
 * into the vector itself, so changing the list can invalidate it.
 */
#include "common/camera/CameraShakeEffectDatabase.h"

#include <algorithm>

const CustomShake* CameraShakeEffectDatabase::GetByName(const std::string& name) const {
    auto found = std::find_if(effects.begin(), effects.end(),
                              [&](const CustomShake& effect) { return effect.CustomShakeName == name; });
    return found == effects.end() ? nullptr : &*found;
}
