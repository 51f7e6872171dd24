#pragma once

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Transform;
}

/// The tags' template and their parent.
class ChainedActionsTagManagerView final : public Engine::Behaviour {
public:
    /// The template the tags' pool makes its views from.
    const Engine::Prefab& TagTemplate() const { return tagTemplate; }
    /// Every tag view stands under it.
    Engine::Transform* TagsParent() const;
    /// Template data.
    void SetTagTemplate(Engine::Prefab value) { tagTemplate = std::move(value); }

private:
    Engine::Prefab tagTemplate;
};
