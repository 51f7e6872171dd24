#pragma once

#include "engine/scene/Behaviour.h"

/// The bundle-offer popup.
class PopupBundleOfferView final : public Engine::Behaviour {};
