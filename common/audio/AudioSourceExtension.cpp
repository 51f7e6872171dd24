/*
 * Starts playback at once, then yields a nested routine that polls the source each frame until it
 * is silent or destroyed.
 */
#include "common/audio/AudioSourceExtension.h"

#include "engine/core/Object.h"

namespace {

// Holds a weak handle because the source may be destroyed between frames; the wait then simply
// ends.
Engine::Routine WaitWhilePlaying(Engine::Weak<Engine::AudioSource> source) {
    while (source && source->IsPlaying())
        co_yield nullptr;
}

}  // namespace

Engine::Routine AudioSourceExtension::PlayAndWait(Engine::AudioSource* source,
                                                  std::shared_ptr<Engine::AudioClip> clip) {
    Engine::Weak<Engine::AudioSource> handle(source);
    // A null source ends the routine without playing.
    if (!handle)
        co_return;
    handle->PlayOneShot(clip);
    co_yield WaitWhilePlaying(handle);
}

Engine::Routine AudioSourceExtension::PlayAndWait(Engine::AudioSource* source) {
    Engine::Weak<Engine::AudioSource> handle(source);
    if (!handle)
        co_return;
    handle->Play();
    co_yield WaitWhilePlaying(handle);
}
