/*
 * Holds the tag template through a weak reference, so this component does not keep it alive.
 */
#pragma once

#include "engine/scene/Behaviour.h"

#include "engine/core/Object.h"
#include "service/ChainedActionsTagView.h"

namespace Engine {
class Transform;
}

/// The tags' template and their parent.
class ChainedActionsTagManagerView final : public Engine::Behaviour {
public:
    // Null before a template is set and after it is gone.
    ChainedActionsTagView* TagTemplate() const { return tagTemplate.Get(); }
    Engine::Transform* TagsParent() const;
    /// Template data.
    void SetTagTemplate(ChainedActionsTagView* value) { tagTemplate = value; }

private:
    Engine::Weak<ChainedActionsTagView> tagTemplate;
};
