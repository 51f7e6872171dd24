#pragma once

#include "engine/scene/Behaviour.h"

/// Marks a rectangle of an open screen (a popup's panel with its title and price) that the narrator's
/// bubble must not cover while the object is active: the bubble takes another of its places.
class CompanionKeepClear final : public Engine::Behaviour {};
