#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the QuestManagerTopBarUIView.
class QuestManagerTopBarUIView final : public Engine::Behaviour {};
