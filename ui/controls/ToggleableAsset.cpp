/*
 * Each object is switched only if its handle resolves, so either may be absent.
 */
#include "ui/controls/ToggleableAsset.h"

void ToggleableAsset::Toggle(bool active) const {
    if (Engine::GameObject* on = enabledAsset.Get())
        on->SetActive(active);
    if (Engine::GameObject* off = disabledAsset.Get())
        off->SetActive(!active);
}
