#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the ComboScreenUIView.
class ComboScreenUIView final : public Engine::Behaviour {};
