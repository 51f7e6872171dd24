/*
 * Starts the burst's particle system, or does nothing without one.
 */
#include "service/combo/ComboBurst.h"

void ComboBurst::Play() {
    if (Engine::ParticleSystem* ps = Effect())
        ps->Play();
}
