/*
 * Assembles the session record and prints it as JSON. The constructor ends with the same
 * OnDeserialized step that follows a read, so stage, restaurant and recipe records are filled in
 * by one rule either way.
 */
#include "persistence/records/GameSessionData.h"

#include <utility>

#include "foundation/json/Json.h"

GameSessionData::GameSessionData(std::unique_ptr<TutorialData> tutorial, MapId activeMapId,
                                 std::unique_ptr<AchievementProgressData> achievementData,
                                 std::unique_ptr<::StageManagerData> stageManagerData,
                                 std::unique_ptr<::RestaurantManagerData> restaurantManagerData,
                                 std::unique_ptr<::RecipesUnlockedProgressData> recipesUnlockedProgressData)
    : Tutorial(std::move(tutorial)),
      ActiveMapId(activeMapId),
      AchievementData(std::move(achievementData)),
      StageManagerData(std::move(stageManagerData)),
      RestaurantManagerData(std::move(restaurantManagerData)),
      RecipesUnlockedProgressData(std::move(recipesUnlockedProgressData)) {
    // Runs after the arguments have been moved into the members, which are what it tests.
    OnDeserialized();
}

void GameSessionData::OnDeserialized() {
    // The leading :: names the type, because StageManagerData alone means the member here. A
    // record already present is kept, so a second call changes nothing.
    if (!StageManagerData)
        StageManagerData = std::make_unique<::StageManagerData>();
    if (!RestaurantManagerData)
        RestaurantManagerData = std::make_unique<::RestaurantManagerData>();
    if (!RecipesUnlockedProgressData)
        RecipesUnlockedProgressData = std::make_unique<::RecipesUnlockedProgressData>();
}

std::string GameSessionData::ToString() const {
    return Quorvane::Json::ToJson(*this).dump(2);
}
