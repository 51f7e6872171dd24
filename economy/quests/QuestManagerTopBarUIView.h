#pragma once

#include "engine/scene/Behaviour.h"

/// Marks the quests' bar in the map's screen, where the map's screen view finds it.
class QuestManagerTopBarUIView final : public Engine::Behaviour {};
