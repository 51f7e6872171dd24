/*
 * Holds the process-wide output in a function-local static; while that is empty, callers get a
 * shared silent object instead of a null reference.
 */
#include "engine/audio/AudioOutput.h"

namespace Engine {
namespace {
std::shared_ptr<IAudioOutput>& Installed() {
    static std::shared_ptr<IAudioOutput> output;
    return output;
}
}  // namespace

IAudioOutput& AudioOutput::Current() {
    static SilentAudioOutput silent;
    auto& output = Installed();
    return output ? *output : silent;
}

void AudioOutput::Set(std::shared_ptr<IAudioOutput> output) {
    Installed() = std::move(output);
}

}  // namespace Engine
