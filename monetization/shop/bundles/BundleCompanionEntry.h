#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "persistence/remote_config/records/LimitedTimeBundleSettings.h"

/// The picture of one companion on a bundle card.
struct BundleCompanionEntry {
    CharacterType type = CharacterType::Llama;
    Engine::Weak<Engine::GameObject> picture;

    void SetActive(bool active) const {
        if (Engine::GameObject* object = picture.Get())
            object->SetActive(active);
    }
};
