#pragma once

#include "engine/scene/Behaviour.h"

/// The reminder opt-in popup.
class LocalNotificationsPopup final : public Engine::Behaviour {};
