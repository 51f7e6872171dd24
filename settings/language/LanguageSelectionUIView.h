#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the LanguageSelectionUIView.
class LanguageSelectionUIView final : public Engine::Behaviour {};
