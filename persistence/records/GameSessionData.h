#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonRecord.h"
#include "persistence/records/AchievementProgressData.h"
#include "persistence/records/RecipesUnlockedProgressData.h"
#include "persistence/records/RestaurantManagerData.h"
#include "persistence/records/SaveRecordReading.h"
#include "persistence/records/StageManagerData.h"
#include "persistence/records/TutorialData.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The session-wide part of the save: tutorial, active map, achievements, stages, restaurants and
/// recipes.
struct GameSessionData {
    std::unique_ptr<TutorialData> Tutorial = std::make_unique<TutorialData>();
    MapId ActiveMapId = MapId::Restaurant1;
    std::unique_ptr<AchievementProgressData> AchievementData = std::make_unique<AchievementProgressData>();
    std::unique_ptr<::StageManagerData> StageManagerData = std::make_unique<::StageManagerData>();
    std::unique_ptr<::RestaurantManagerData> RestaurantManagerData =
        std::make_unique<::RestaurantManagerData>();
    std::unique_ptr<::RecipesUnlockedProgressData> RecipesUnlockedProgressData =
        std::make_unique<::RecipesUnlockedProgressData>();

    GameSessionData() = default;
    GameSessionData(std::unique_ptr<TutorialData> tutorial, MapId activeMapId,
                    std::unique_ptr<AchievementProgressData> achievementData,
                    std::unique_ptr<::StageManagerData> stageManagerData,
                    std::unique_ptr<::RestaurantManagerData> restaurantManagerData,
                    std::unique_ptr<::RecipesUnlockedProgressData> recipesUnlockedProgressData);

    /// After reading: missing stage, restaurant and recipe records become fresh ones; the tutorial and
    /// achievement records stay as read, missing ones included.
    void OnDeserialized();
    /// The record's indented JSON text, for logs.
    std::string ToString() const;

    VELMORA_JSON_RECORD(GameSessionData, Tutorial, ActiveMapId, AchievementData, StageManagerData,
                        RestaurantManagerData, RecipesUnlockedProgressData)
};

template <>
struct Quorvane::Serialization::Json::JsonConverter<GameSessionData>
    : Quorvane::Persistence::SaveRecordReading<GameSessionData> {};

VELMORA_JSON_EXTERN(GameSessionData);
