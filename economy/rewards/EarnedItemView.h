#pragma once

#include "engine/scene/Behaviour.h"

/// The root of an item-earned popup, made on first use from "ItemEarnedView" or
/// "CalendarItemEarnedView".
class EarnedItemView final : public Engine::Behaviour {};
