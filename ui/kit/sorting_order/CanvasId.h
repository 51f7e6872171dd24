/*
 * Names the canvas layers and turns a layer into text. The enum, the value list and the name table
 * repeat the same 22 layers and must be changed together. The numbers identify layers and say
 * nothing about which is drawn on top.
 */
#pragma once

#include <array>
#include <string>

#include "foundation/extensions/EnumUtils.h"

/// The canvas layers of the game; their drawing order is set by the sorting-order settings asset.
enum class CanvasId : int {
    // The settings asset stores these numbers, so renumbering a layer makes existing assets mean
    // another one. Drawing order comes from the position in that stored list: [4, 0] gives
    // FullscreenUI order 0 and World order 1, so World draws above it. World is also the layer a
    // sorting component has until another is set, since a value-initialised id is 0.
    World = 0,
    PersistentUI = 1,
    PersistentUIOverlays = 2,
    PersistentUIPopups = 3,
    FullscreenUI = 4,
    WorldSpaceUI = 5,
    FullscreenUIOverlays = 6,
    UIParticles = 7,
    PersistentUIOverlayText = 8,
    ItemEarned = 9,
    AdBadges = 10,
    IAPOverlay = 11,
    ItemEarnedCard = 12,
    CloudSaveConflict = 13,
    ItemEarnedParticles = 14,
    LoadingScreen = 15,
    Transition = 16,
    ReactionBubble = 17,
    ReactionText = 18,
    MapUI = 19,
    SagaMapUI = 20,
    Companion = 21,
};

// A new enumerator has to be added here by hand, as the list does not follow from the enum.
VELMORA_ENUM_VALUES(CanvasId, CanvasId::World, CanvasId::PersistentUI, CanvasId::PersistentUIOverlays,
                    CanvasId::PersistentUIPopups, CanvasId::FullscreenUI, CanvasId::WorldSpaceUI,
                    CanvasId::FullscreenUIOverlays, CanvasId::UIParticles, CanvasId::PersistentUIOverlayText,
                    CanvasId::ItemEarned, CanvasId::AdBadges, CanvasId::IAPOverlay, CanvasId::ItemEarnedCard,
                    CanvasId::CloudSaveConflict, CanvasId::ItemEarnedParticles, CanvasId::LoadingScreen,
                    CanvasId::Transition, CanvasId::ReactionBubble, CanvasId::ReactionText, CanvasId::MapUI,
                    CanvasId::SagaMapUI, CanvasId::Companion)

/// The layer's name ("PersistentUI"); a value without a name gives its number.
inline std::string ToString(CanvasId id) {
    // Indexed by the enum's number, so the names must stand in value order and the values must run
    // from 0 without gaps. The array size has to grow with the list: too small does not compile,
    // too large leaves a null pointer that would pass the range check below.
    static constexpr std::array<const char*, 22> names{"World",
                                                       "PersistentUI",
                                                       "PersistentUIOverlays",
                                                       "PersistentUIPopups",
                                                       "FullscreenUI",
                                                       "WorldSpaceUI",
                                                       "FullscreenUIOverlays",
                                                       "UIParticles",
                                                       "PersistentUIOverlayText",
                                                       "ItemEarned",
                                                       "AdBadges",
                                                       "IAPOverlay",
                                                       "ItemEarnedCard",
                                                       "CloudSaveConflict",
                                                       "ItemEarnedParticles",
                                                       "LoadingScreen",
                                                       "Transition",
                                                       "ReactionBubble",
                                                       "ReactionText",
                                                       "MapUI",
                                                       "SagaMapUI",
                                                       "Companion"};
    const int value = static_cast<int>(id);
    // Ids cast from stored integers can lie outside the enum, hence the check at both ends: 3
    // gives "PersistentUIPopups", 22 gives "22" and -1 gives "-1".
    return value >= 0 && value < static_cast<int>(names.size()) ? names[value] : std::to_string(value);
}
