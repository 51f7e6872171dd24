#pragma once

#include "tests/e2e/bot/BotFloor.h"

class MapManager;

/// The bot's view of a loaded map: its models, and the bin's waiter point from the map's scene.
/// Throws std::runtime_error when the map has no model or no bin.
BotFloor MapBotFloor(const MapManager& map);
