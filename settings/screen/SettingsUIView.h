#pragma once

#include "engine/scene/Behaviour.h"

/// The root of the settings screen, made on first use from the template "SettingsUIView".
class SettingsUIView final : public Engine::Behaviour {};
