/*
 * Checks that the store's data files agree with one another. The first test walks the products of
 * the remote settings and looks up the price, icon, family and payouts of each one; the second
 * reads the purchase error texts in two languages. Nothing is bought here, so a failure points at
 * the data or at the code that parses it.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/testing/TestSupport.h"
#include "foundation/json/Json.h"
#include "monetization/store/products/BundleIAPModel.h"
#include "monetization/store/products/IAPProductFamilies.h"
#include "monetization/store/products/IAPSpriteDatabase.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"
#include "persistence/remote_config/records/IAPManagerSettings.h"
#include "platform/store/LocalStore.h"

namespace {

TEST(StoreCatalogueDefaultsTest, EveryProductHasAPriceAnIconAFamilyAndEveryGemPackPaysGemsFirst) {
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    auto catalogue = Quorvane::Json::Deserialize<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>>(
        Engine::Resources::RequireText("Settings/Remote/iap-settings"));
    auto prices = Platform::Store::LocalStore::ParseCatalogue(
        Engine::Resources::RequireText("Store/LocalStoreCatalogue"));
    auto styles = nlohmann::json::parse(Engine::Resources::RequireText("Sprites/styles"));
    const IAPSpriteDatabase* icons = IAPSpriteDatabase::Instance();
    ASSERT_NE(icons, nullptr);
    ASSERT_FALSE(catalogue.IAPs().empty());
    for (const auto& product : catalogue.IAPs()) {
        SCOPED_TRACE(product.Id());
        auto price =
            std::find_if(prices.begin(), prices.end(), [&](const auto& p) { return p.id == product.Id(); });
        // Fatal, because the iterator is dereferenced next and end() must not be.
        ASSERT_NE(price, prices.end());
        EXPECT_GT(price->price, 0);
        EXPECT_EQ(price->currency.size(), 3u);
        // The macros nest: the outer one catches a GetById that throws for an id without an icon,
        // the inner one checks that the icon's style exists.
        EXPECT_NO_THROW(EXPECT_TRUE(styles.contains(icons->GetById(product.Id()))));
        bool gems = IAPProductFamilies::IsHardCurrency(product.Id());
        EXPECT_TRUE(gems || IAPProductFamilies::IsSoftCurrency(product.Id()) ||
                    BundleIAPModel::IsBundleItem(product.Id()));
        // Fatal as well, since front() on an empty list is undefined.
        ASSERT_FALSE(product.Payouts().empty());
        if (gems) {
            const auto& first = product.Payouts().front().CurrencyReward();
            // A payout of energy in first place has no currency part and would fail here.
            ASSERT_TRUE(first.has_value());
            EXPECT_EQ(first->CurrencyType(), CurrencyType::Hard);
        }
    }
    EXPECT_THROW(icons->GetById("com.quorvane.velmora.hardcurrency.unknown"),
                 Engine::InvalidOperationException);
}

TEST(StoreCatalogueDefaultsTest, ThePurchaseErrorTextsExistInEnglishAndGerman) {
    for (const char* language : {"en", "de"}) {
        auto terms = nlohmann::json::parse(
            Testing::ReadFile(std::string(VELMORA_RESOURCES_DIR) + "/Localization/" + language + ".json"));
        SCOPED_TRACE(language);
        for (const char* term : {"Generic/shop_purchase_error_title", "Generic/shop_purchase_error",
                                 "Generic/generic_no_internet"})
            EXPECT_FALSE(terms.value(term, std::string()).empty()) << term;
        // The text must keep its {0} slot, which takes the reason of the failure, such as
        // PaymentDeclined.
        EXPECT_NE(terms.value("Generic/shop_purchase_error", std::string()).find("{0}"), std::string::npos);
    }
}

}  // namespace
