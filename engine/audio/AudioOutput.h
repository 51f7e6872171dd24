#pragma once

#include <memory>

#include "engine/audio/IAudioOutput.h"

namespace Engine {

/// The process's audio output; silent until a front end installs one.
class AudioOutput {
public:
    static IAudioOutput& Current();
    /// Installs the output; null goes back to silence.
    static void Set(std::shared_ptr<IAudioOutput> output);
};

}  // namespace Engine
