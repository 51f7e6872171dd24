#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

class SagaStageTrackView;
namespace Engine {
class Transform;
}

/// One place on the saga map's path: the parent of its stage's node and the segment leading to it.
class StageContainer : public Engine::Behaviour {
public:
    /// The segment that leads to this place; null for a place without one.
    SagaStageTrackView* Track() const { return track.Get(); }
    Engine::Transform* Transform() const;

protected:
    void Awake() override;

private:
    Engine::Weak<SagaStageTrackView> track;
};
