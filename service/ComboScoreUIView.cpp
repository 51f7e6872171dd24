/*
 * Stores both templates together; each call replaces the previous pair.
 */
#include "service/ComboScoreUIView.h"

void ComboScoreUIView::SetTemplates(ComboParticle* particle, ComboBurst* burst) {
    particleTemplate = particle;
    burstTemplate = burst;
}
