#pragma once

#include "engine/scene/Behaviour.h"

/// The root of the language selection, made on first use from the template "LanguageSelectionUIView".
class LanguageSelectionUIView final : public Engine::Behaviour {};
