/*
 * Pins the JSON form of the purchase records: which keys are written, which are left out at their
 * default, and that older saves still load. Stored saves depend on these names and numbers, so a
 * failure here points to a changed file format.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/json/Json.h"
#include "persistence/records/PlayerData.h"

namespace {

TEST(UserIAPDataTest, ASaveOfTheEarlierShapeLoadsWithEmptyPurchaseLists) {
    // The purchase record as earlier builds wrote it, beside the rest of the player.
    const std::string earlier =
        R"({"iapData":{"pendingPurchases":[],"completedPurchases":[],"limitedTimeOffers":[]},)"
        R"("hardCurrency":{"totalEarned":90,"current":80}})";
    // The older keys "completedPurchases" and "limitedTimeOffers" differ from those written now.
    // They must be ignored without an error, and the members they no longer reach stay empty.
    auto player = Quorvane::Json::Deserialize<PlayerData>(earlier);
    ASSERT_NE(player.IAPData(), nullptr);
    EXPECT_TRUE(player.IAPData()->PendingPurchases.empty());
    EXPECT_TRUE(player.IAPData()->CompletePurchases.empty());
    EXPECT_EQ(player.HardCurrency()->Current, 80);
}

TEST(UserIAPDataTest, PurchaseRecordsKeepTheirKeysAndLeaveDefaultsOut) {
    UserIAPData data;
    data.PendingPurchases.emplace_back("com.quorvane.velmora.hardcurrency.pack1", std::nullopt);
    data.PendingPurchases.back().UpdateTransactionId("ls-1");
    // Built from the pending record, so the finished one carries the same internal id, which links
    // the two.
    data.CompletePurchases.emplace_back(data.PendingPurchases.back(), true);
    data.CompletePurchases.emplace_back("com.quorvane.velmora.hardcurrency.pack2", "", false,
                                        Platform::Store::PurchaseFailureReason::PaymentDeclined);
    auto json = Quorvane::Json::ToJson(data);
    const auto& pending = json["pendingPurchases"][0];
    EXPECT_EQ(pending["productId"], "com.quorvane.velmora.hardcurrency.pack1");
    EXPECT_EQ(pending["storeTransactionId"], "ls-1");
    EXPECT_EQ(pending["internalTransactionId"].get<std::string>().size(), 32u);
    EXPECT_TRUE(pending.contains("dateStarted"));
    EXPECT_FALSE(pending.contains("additionalData"));
    const auto& success = json["completePurchases"][0];
    EXPECT_FALSE(success.contains("storeTransactionId")) << "a finished record is written without it";
    EXPECT_EQ(success["success"], true);
    EXPECT_FALSE(success.contains("error"));
    EXPECT_EQ(success["internalTransactionId"], pending["internalTransactionId"]);
    const auto& failure = json["completePurchases"][1];
    // The reason is stored as a number, so reordering the enum would change the meaning of
    // existing saves.
    EXPECT_EQ(failure["error"], 5);
    EXPECT_FALSE(failure.contains("success"));
    EXPECT_TRUE(json.contains("limitedTimeOfferData"));

    // Read back, the records write the same text (dates keep the precision of their text form).
    auto back = Quorvane::Json::FromJson<UserIAPData>(json);
    // Compares the written forms, because a date in memory may be finer than its text.
    EXPECT_EQ(Quorvane::Json::ToJson(back), json);
    EXPECT_EQ(back.CompletePurchases[1].Error, Platform::Store::PurchaseFailureReason::PaymentDeclined);
}

}  // namespace
