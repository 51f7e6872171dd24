/*
 * Checks what rewards pay out and how currencies, catalog items and inventory counts are looked up
 * and shown. The reward tests send rewards through the manager into real wallets and a real energy
 * model, then compare the saved data and one shared event log. The display tests compare exact
 * strings, since the text helpers differ in spacing and digit grouping. The last test takes items
 * from the catalog and counts them in an inventory that writes straight into its save record.
 */
#include <gtest/gtest.h>

#include "economy/tests/FixedEnergySettings.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/time/IDateTimeProvider.h"
#include "economy/energy/EnergyModel.h"
#include "economy/rewards/CatalogModel.h"
#include "economy/rewards/InventoryModel.h"
#include "economy/rewards/RewardManagerModel.h"
#include "economy/rewards/RewardValues.h"
#include "economy/tests/FakeAnalyticsManager.h"
#include "economy/wallets/CurrencyDatabase.h"
#include "economy/wallets/CurrencyInfo.h"
#include "economy/wallets/WalletsManager.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/records/PlayerData.h"

namespace {

using RewardClock = EnergyTesting::FixedClock;
using RewardEnergySettings = EnergyTesting::FixedEnergySettings;

class RewardHost : public CoroutineRunnerBehaviour {};

// Gems start at 0, so the gem balance seen in a test comes from its rewards alone.
struct StartingGems final : IWalletsManagerSettings {
    int InitialHC() const override { return 0; }
};

GenericRewardSettings Coins(int amount, MapId map = MapId::Restaurant1) {
    return GenericRewardSettings(CurrencyRewardSettings(CurrencyType::Soft, amount, map), std::nullopt);
}

class RewardManagerModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        host = Engine::GameObject::Create("Host")->AddComponent<RewardHost>();
        energyData.Energy = 2;
        // The last recharge is stamped with the clock's present time, so no waiting time turns
        // into energy on Initialize and the balance starts at exactly 2.
        energyData.LastRechargeTime = clock.now;
        energy = std::make_unique<EnergyModel>(&energyData, energySettings, host, clock, analytics, 10);
        energy->Initialize();
        rewardManager = std::make_unique<RewardManagerModel>(wallets, *energy);
        // Both events write into one log, which makes their order relative to each other testable.
        rewardManager->OnRewardGranted().Add([this] { log.emplace_back("granted"); });
        rewardManager->OnRewardsGranted().Add([this] { log.emplace_back("all granted"); });
    }
    void TearDown() override {
        // The manager goes first because it refers to the energy model, and the energy model goes
        // before the engine reset because it was given the host object.
        rewardManager.reset();
        energy.reset();
        Engine::Runtime::Reset();
    }

    PlayerData player;
    FakeAnalyticsManager analytics;
    StartingGems gemSettings;
    // Built from the three members above it. Members are initialised in the order of declaration,
    // so it has to stay below them.
    WalletsManager wallets{player, analytics, gemSettings};
    RewardClock clock;
    RewardEnergySettings energySettings;
    EnergyData energyData;
    RewardHost* host = nullptr;
    std::unique_ptr<EnergyModel> energy;
    std::unique_ptr<RewardManagerModel> rewardManager;
    std::vector<std::string> log;
};

TEST_F(RewardManagerModelTest, ARewardPaysItsCurrencyPartOnlyAndElseItsEnergy) {
    std::vector<std::string> earns;
    wallets.HardCurrencyWallet().OnEarn().Add([&](CurrencyEarnedDelta<int> e) {
        // The text ends with " at" when the earn carries a position, which shows that the position
        // given to GrantReward reaches the wallet event.
        earns.push_back("gems " + std::to_string(e.delta) + " source " +
                        std::to_string(static_cast<int>(e.source)) + (e.sourcePosition ? " at" : ""));
    });
    rewardManager->GrantReward(
        GenericRewardSettings(CurrencyRewardSettings(CurrencyType::Hard, 7, MapId::Invalid),
                              EnergyRewardSettings(5)),
        Engine::Vector3{1, 2, 3});
    EXPECT_EQ(wallets.HardCurrencyWallet().Current(), 7);
    EXPECT_EQ(energyData.Energy, 2) << "the energy part is not paid beside a currency part";
    EXPECT_EQ(earns, (std::vector<std::string>{"gems 7 source 2 at"})) << "a visible earn, source Shop";

    // With no currency part the energy is paid: 2 + 5 = 7. The two grants after it, zero energy
    // and an empty reward, leave the 7 alone.
    rewardManager->GrantReward(GenericRewardSettings(std::nullopt, EnergyRewardSettings(5)));
    EXPECT_EQ(energyData.Energy, 7);
    rewardManager->GrantReward(GenericRewardSettings(std::nullopt, EnergyRewardSettings(0)));
    rewardManager->GrantReward(GenericRewardSettings());
    EXPECT_EQ(energyData.Energy, 7);
    EXPECT_EQ(log, (std::vector<std::string>(4, "granted"))) << "also for a reward that pays nothing";
}

TEST_F(RewardManagerModelTest, AListRaisesOneEventPerRewardThenOneForTheList) {
    // The reward of 0 coins still raises its own event, so three rewards give three entries before
    // the one for the list.
    rewardManager->GrantRewards({Coins(3), Coins(4, MapId::Restaurant3), Coins(0)});
    EXPECT_EQ(log, (std::vector<std::string>{"granted", "granted", "granted", "all granted"}));
    // A coin wallet begins with 1 coin, so 3 coins make 4 here and the newly made wallet for the
    // other map holds 5.
    EXPECT_EQ(wallets.GetSoftCurrencyWallet(MapId::Restaurant1).Current(), 1 + 3);
    EXPECT_EQ(player.SoftCurrencyWallets().at(MapId::Restaurant3).Current, 1 + 4)
        << "a map's first coin reward makes its wallet with its first coin";
    log.clear();
    // An empty list still raises the list event, so a listener that waits for the end of a payout
    // is not left waiting.
    rewardManager->GrantRewards({});
    EXPECT_EQ(log, (std::vector<std::string>{"all granted"}));
}

TEST(RewardRecordsTest, EqualityAndFormattedValues) {
    const GenericRewardSettings both(CurrencyRewardSettings(CurrencyType::Soft, 5, MapId::Restaurant2),
                                     EnergyRewardSettings(3));
    EXPECT_EQ(both, both);
    EXPECT_NE(both, GenericRewardSettings(both.CurrencyReward(), std::nullopt))
        << "absent equals only absent";
    EXPECT_NE(both, GenericRewardSettings(CurrencyRewardSettings(CurrencyType::Soft, 5, MapId::Restaurant3),
                                          EnergyRewardSettings(3)));
    // The energy text puts the sprite name in quotes while the currency text does not, so the two
    // are not interchangeable as strings.
    EXPECT_EQ(RewardValues::GetFormattedValue(EnergyRewardSettings(5)), "<sprite name=\"Energy\"> 5");
    EXPECT_EQ(RewardValues::GetFormattedValue(*both.CurrencyReward()), "<sprite name=Soft0> 5");
}

TEST(CurrencyInfoTest, IconNamesAndAmountTexts) {
    struct Case {
        MapId map;
        CurrencyType type;
        const char* name;
    };
    // The coin icon name is the same for both maps tried, and the gem name does not depend on the
    // map, not even on an invalid one.
    for (const Case& c : {Case{MapId::Restaurant3, CurrencyType::Soft, "Soft0"},
                          Case{MapId::Map0, CurrencyType::Soft, "Soft0"},
                          Case{MapId::Restaurant1, CurrencyType::Hard, "Hard"},
                          Case{MapId::Invalid, CurrencyType::Hard, "Hard"}}) {
        EXPECT_EQ(CurrencyInfo::GetEmojiName(c.map, c.type), c.name);
        EXPECT_EQ(CurrencyInfo::GetTimerEmojiName(c.map, c.type), std::string(c.name) + "Timer");
        EXPECT_EQ(CurrencyInfo::GetEmoji(c.map, c.type), std::string("<sprite name=") + c.name + "> ");
    }
    EXPECT_EQ(CurrencyInfo::ToFormattedString(1234567, CurrencyType::Soft), "1 234 567");
    EXPECT_EQ(CurrencyInfo(1234567, CurrencyType::Hard, MapId::Invalid).ToEmojiString(),
              "<sprite name=Hard> 1 234 567");
    // The soft and hard helpers leave the digits ungrouped and put two spaces after the icon,
    // while the helper that takes a currency type puts one. ToEmojiString groups the digits:
    // 1234567 becomes 1 234 567.
    EXPECT_EQ(CurrencyInfo::GetFormattedSoftCurrency(1500), "<sprite name=Soft0>  1500");
    EXPECT_EQ(CurrencyInfo::GetFormattedHardCurrency(1500), "<sprite name=Hard>  1500");
    EXPECT_EQ(CurrencyInfo::GetFormattedCurrency(1500, CurrencyType::Soft, MapId::Restaurant1),
              "<sprite name=Soft0> 1500");
    // A value outside the named currencies gives an empty name and does not throw.
    EXPECT_EQ(CurrencyInfo::GetLocalizedName(static_cast<CurrencyType>(7)), "");
}

TEST(CurrencyDatabaseTest, TheDefaultTableHasACoinRowPerMapAndAGemRow) {
    // The root has to be set before the database is asked for, as the table is read from the
    // resources.
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    const CurrencyDatabase* database = CurrencyDatabase::Instance();
    ASSERT_NE(database, nullptr);
    for (int map = 0; map < 6; ++map)
        EXPECT_EQ(database->Get(static_cast<MapId>(map), CurrencyType::Soft).EmojiIcon(), "Soft0") << map;
    EXPECT_EQ(database->Get(MapId::Restaurant2, CurrencyType::Hard).EmojiIcon(), "Hard")
        << "gem looks are chosen by currency";
    EXPECT_EQ(CurrencyInfo::GetHighQualityIcon(MapId::Restaurant1, CurrencyType::Soft), "Coin");
    // A map without a row throws, so a caller does not receive the look of some other map.
    EXPECT_THROW(database->GetByMap(MapId::Generic), Quorvane::InvalidOperationException);
}

TEST(AbsoluteCurrencyDisplayTest, NamesIconsAndTextsFollowTheCurrencyAndItsMap) {
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    PlayerData player;
    FakeAnalyticsManager analytics;
    StartingGems gemSettings;
    WalletsManager wallets(player, analytics, gemSettings);
    const AbsoluteCurrency coins(wallets, 1234567, CurrencyType::Soft, MapId::Restaurant3);
    const AbsoluteCurrency gems(wallets, 25, CurrencyType::Hard, MapId::Invalid);
    // A currency value that is neither coins nor gems, used to reach the fallback of the display
    // methods.
    const AbsoluteCurrency other(wallets, 25, static_cast<CurrencyType>(7), MapId::Restaurant1);

    EXPECT_EQ(coins.IntValue(), 1234567);
    EXPECT_EQ(coins.EmojiName(), "Soft0");
    EXPECT_EQ(gems.EmojiName(), "Hard");
    EXPECT_EQ(coins.Emoji(), "<sprite name=Soft0> ");
    EXPECT_EQ(coins.Icon(), "Soft0");
    EXPECT_EQ(gems.Icon(), "Hard");
    // The addresses are compared, so the look has to be the table's own row and not a copy of it.
    EXPECT_EQ(&coins.UIInfo(), &CurrencyDatabase::Instance()->Get(MapId::Restaurant3, CurrencyType::Soft));
    EXPECT_EQ(coins.UIInfo().MapId(), MapId::Restaurant3) << "coin looks are chosen by map";
    EXPECT_EQ(gems.UIInfo().CurrencyType(), CurrencyType::Hard);
    EXPECT_EQ(coins.ToFormattedString(), "1 234 567");
    EXPECT_EQ(coins.ToEmojiString(), "<sprite name=Soft0> 1 234 567");
    EXPECT_EQ(gems.ToEmojiString(), "<sprite name=Hard> 25");
    EXPECT_EQ(other.ToEmojiString(), "") << "no icon and no amount for another currency";
    EXPECT_EQ(coins.LocalizedName(), CurrencyInfo::GetLocalizedName(CurrencyType::Soft));
    EXPECT_EQ(AbsoluteCurrency::GetLocalizedName(CurrencyType::Hard),
              CurrencyInfo::GetLocalizedName(CurrencyType::Hard));
    EXPECT_EQ(other.LocalizedName(), "");
    EXPECT_EQ(coins.ToString(), AbsoluteCurrency::genericCurrency().Value())
        << "the generic text has an empty term: without a translation it shows nothing";
}

class Catalog final : public ICatalogSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<CatalogItemData>> Items() const override { return items; }
    // The coat stands between the two hats, so a prefix search has to skip an item in the middle
    // and keep the order of the rest.
    std::shared_ptr<std::vector<CatalogItemData>> items =
        std::make_shared<std::vector<CatalogItemData>>(std::vector<CatalogItemData>{
            {"hat_red", "Main/hat", {}}, {"coat", "Main/coat", {}}, {"hat_blue", "", {}}});

private:
    Engine::Event<> update;
};

TEST(CatalogAndInventoryTest, ItemsAreFoundByIdAndPrefixAndCountedInTheSave) {
    Catalog settings;
    CatalogModel catalog(settings);
    const auto hats = catalog.GetByPrefix("hat_");
    ASSERT_EQ(hats.size(), 2u);
    EXPECT_EQ(hats[1].Id(), "hat_blue");
    EXPECT_EQ(catalog.GetItem("coat").Name(), "Main/coat");
    EXPECT_THROW(catalog.GetItem("boots"), Quorvane::InvalidOperationException);
    // The whole list is replaced and no update event is raised. The model still shows the empty
    // list, so it reads the settings at each request. The hats found earlier remain usable,
    // because they are held in a separate list.
    settings.items = std::make_shared<std::vector<CatalogItemData>>();
    EXPECT_TRUE(catalog.Items()->empty()) << "an update is seen at once";

    InventoryData data;
    InventoryModel inventory(data);
    inventory.AddItem(hats[0], 2);
    inventory.AddItem(hats[1], 0);
    EXPECT_TRUE(inventory.HasItem("hat_blue")) << "an entry at count 0 is held";
    EXPECT_TRUE(inventory.HasItemPrefix("hat"));
    // Taking 3 from a count of 2 does not leave a negative number: the entry is removed. That
    // differs from adding 0, which keeps an entry.
    inventory.RemoveItem(hats[0], 3);
    EXPECT_FALSE(inventory.HasItem(hats[0]));
    EXPECT_EQ(data.Items.count("hat_red"), 0u) << "deleted from the save";
    // Removing an unknown id neither throws nor creates an entry, so the blue hat remains the
    // single one.
    inventory.RemoveItem("boots", 1);
    EXPECT_EQ(data.Items.size(), 1u);
    // The count goes from 0 to the largest 32-bit int. Adding 5 more would overflow, so the sum is
    // held at that maximum.
    inventory.AddItem(hats[1], 2147483647);
    inventory.AddItem(hats[1], 5);
    EXPECT_EQ(inventory.GetItemCount("hat_blue"), 2147483647) << "a count never wraps round";
    EXPECT_EQ(inventory.GetItemCount("boots"), 0);
}

}  // namespace
