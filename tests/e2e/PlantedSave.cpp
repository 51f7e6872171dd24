/*
 * Builds the JSON of a known player's save, writes it encrypted into a data folder, and later
 * judges whether a save file still holds that player. The id and gem count written by the builder
 * are the same constants the check compares, so the two stay in step. A test plants before it
 * starts the game and checks the file's text after the game has ended.
 */
#include "tests/e2e/PlantedSave.h"

#include <nlohmann/json.hpp>

#include "engine/testing/TestSupport.h"
#include "persistence/crypto/AesCbcCipher.h"
#include "persistence/crypto/SaveKeySetting.h"
#include "tests/e2e/GameProcess.h"

namespace E2e {

std::string PlantedSave::Json(const std::string& version, const std::string& extraMember) {
    // The comma is added here, so callers pass the bare member without one; an empty string adds
    // nothing.
    const std::string extra = extraMember.empty() ? "" : extraMember + ",";
    // The history starts at 0.1.0 and gains a second entry only for another version: "0.2.0" gives
    // ["0.1.0","0.2.0"], while "0.1.0" is not listed twice.
    return std::string(R"({"model":{)") + extra + R"("id":")" + Id +
           R"(","createdAt":5251026181100198703,"version":")" + version + R"(","versionHistory":["0.1.0")" +
           (version == "0.1.0" ? "" : ",\"" + version + "\"") +
           R"(],"playerModel":{"iapData":{"pendingPurchases":[],"completedPurchases":[],)"
           R"("limitedTimeOffers":[]},"inventory":{"items":[]},"hardCurrency":{"totalEarned":)" +
           std::to_string(Gems) + R"(,"current":)" + std::to_string(Gems) +
           R"(},"softCurrencyWallets":[{"key":0,"value":{"totalEarned":1,"current":1}}],"energy":{"energy":-1},"rewardedAds":{"doubleReward":{},)"
           R"("secondChance":{},"lastPush":{},"randomReward":{},"interstitialAd":{}},"shop":{)"
           R"("dailyDealsData":{},"limitedTimeBundleData":{}}},"analyticsModel":{"creationTime":)"
           R"(5251026181100198703,"uniqueEvents":[]},"gameSessionData":{"tutorial":{"steps":[]},)"
           R"("achievementData":{"completedAchievements":[]},"stageManagerData":{"stages":[]},)"
           R"("restaurantManagerData":{},"recipesUnlockedProgressData":{"unlockedRecipes":[]}},)"
           R"("gameContextsData":[{"key":0,"value":{"mapData":{"workshop":{},"customerCentral":{},)"
           R"("orderProductManager":{},"quests":{}}}}]}})";
}

std::filesystem::path PlantedSave::File(const std::filesystem::path& dataDir) {
    return dataDir / "GameSaves" / "ActiveSave.json";
}

std::string PlantedSave::Plant(const std::filesystem::path& dataDir, const std::string& json) {
    const std::string text = EncryptSave(json);
    Testing::WriteFile(File(dataDir), text);
    return text;
}

bool PlantedSave::HoldsThePlayer(const std::string& fileText, std::string& why) {
    try {
        std::string json = fileText;
        // Only a first character of { or [ counts as plain JSON; anything else, empty text
        // included, goes to the cipher.
        if (json.empty() || (json.front() != '{' && json.front() != '[')) {
            Quorvane::Persistence::AesCbcCipher cipher(Quorvane::Persistence::SaveKeySetting::Resolve());
            json = cipher.Decrypt(fileText);
        }
        const auto save = nlohmann::json::parse(json);
        const auto& model = save.at("model");
        // at() throws on a missing member, so a save lacking one of these is reported through the
        // catch below, not as another player.
        if (model.at("id") == Id && model.at("playerModel").at("hardCurrency").at("current") == Gems)
            return true;
        why = "the save holds another player: " + json.substr(0, 300);
    } catch (const std::exception& e) {
        why = std::string("the save does not decode: ") + e.what();
    }
    return false;
}

}  // namespace E2e
