#pragma once

#include "engine/scene/Behaviour.h"

/// The settings screen and the language selection, made on first use from their templates.
class SettingsUIView final : public Engine::Behaviour {};
