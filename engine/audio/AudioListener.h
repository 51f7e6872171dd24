#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// The ears of the scene: where sounds are heard from. It follows its object, so moving it under a
/// camera (SetParent on its transform) makes the listener travel with that camera.
class AudioListener : public Behaviour {};

}  // namespace Engine
