/*
 * Tests the coin and gem counters together with their wallets, flying icons, the popup for a
 * refused gem payment and the shop. The fixture builds the views by hand on a test canvas; a test
 * sets the starting balances, makes the controllers, then earns, spends or taps and reads the
 * labels and recorded shop calls. A second fixture checks the icon and shine colors that particle
 * systems take from the currency table, so it needs the real resources.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/context/IGameContextProvider.h"
#include "economy/tests/FakeAnalyticsManager.h"
#include "economy/wallets/CurrencyDatabase.h"
#include "economy/wallets/HardCurrencyParticles.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "economy/wallets/SoftCurrencyParticles.h"
#include "economy/wallets/SoftCurrencyUIController.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/IShopModel.h"
#include "monetization/shop/gems/HardCurrencyUIController.h"
#include "monetization/shop/gems/InsufficientHardCurencyPopupTemplate.h"
#include "monetization/tests/ShopModelDouble.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "ui/tests/ShellTestSupport.h"

namespace {

/// One coin wallet for every map.
class OneCoinWallet final : public ISoftCurrencyWalletProvider {
public:
    explicit OneCoinWallet(IAnalyticsManager& analytics) : wallet(data, analytics) {}
    Engine::Event<>& OnActiveSoftCurrencyWalletChange() override { return change; }
    ISoftCurrencyWalletModel& GetSoftCurrencyWallet(MapId) override { return wallet; }
    ISoftCurrencyWalletModel& GetActiveSoftCurrencyWallet() override { return wallet; }

    // Declared before the wallet that is built on it. Tests write the balance here directly,
    // without an earn passing through the wallet.
    CurrencyData<int> data;
    SoftCurrencyWalletModel wallet;
    Engine::Event<> change;
};

/// Writes down every opening of the shop.
class RecordingShop final : public Testing::ShopModelDouble {
public:
    RecordingShop() { unlocked = true; }
    void Open(std::optional<ShopCategoryId> category) override {
        calls.push_back("Open");
        ShopModelDouble::Open(category);
    }
    // Records its own name and then goes through Open, so one call leaves two entries, in that
    // order.
    void OpenByInsufficientHCPopup() override {
        calls.push_back("OpenByInsufficientHCPopup");
        Open(ShopCategoryId::HardCurrency);
    }
    std::vector<std::string> calls;
};

class CurrencyCountersTest : public ShellTesting::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Answers every lookup with the same locale, so the texts do not depend on the machine
        // running the test.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return "en_US.UTF-8"; }));
        // Must come before the popup is instantiated by its template path below.
        InsufficientHardCurencyPopupTemplate::Register();
        Engine::Transform* screen = canvasObject->GetTransform();
        coinView = Counter<SoftCurrencyUIView>("Coins", {100, 900});
        gemView = Counter<HardCurrencyUIView>("Gems", {270, 900});
        gemButton = gemView->GetGameObject()->AddComponent<ButtonBehaviourUI>();
        gemView->SetButton(gemButton);
        popup = Engine::Resources::Instantiate(InsufficientHardCurencyPopup::TEMPLATE_PATH, screen)
                    ->GetComponent<InsufficientHardCurencyPopup>();
        coinParticles = Particles<SoftCurrencyParticles>("CoinParticles");
        // The first lookup gives the counter's landing point, the second the one on the stage.
        // There is no stage here, so the second gives null until a test replaces it.
        coinParticles->SetLookups([this] { return coinView->ParticlePivot(); }, [] { return nullptr; });
        gemParticles = Particles<CurrencyParticles>("GemParticles");
        gemParticles->SetLookup([this] { return gemView->ParticlePivot(); });
    }
    void TearDown() override {
        // The controllers go before the shell, while the views and popup they were given still
        // exist. The localization is removed last.
        coins.reset();
        gems.reset();
        ShellTest::TearDown();
        Platform::LocalizationPackage::Install(nullptr);
    }

    template <class T>
    T* Counter(const char* name, Engine::Vector2 at) {
        // Builds the smallest counter that works: a background image with a text and a landing
        // pivot as children, all at the same position.
        Engine::RectTransform* rect = Rect(name, at, {150, 56});
        rect->GetGameObject()->AddComponent<Engine::Image>();
        auto* text = Rect("Text", at, {90, 48}, rect)->GetGameObject()->AddComponent<Engine::Text>();
        auto* view = rect->GetGameObject()->AddComponent<T>();
        view->SetCounterParts(text, Rect("Pivot", at, {40, 40}, rect));
        return view;
    }
    template <class T>
    T* Particles(const char* name) {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvasObject->GetTransform());
        // Kept inactive until the icon template is set, so the component finds it when activation
        // starts it up.
        go->SetActive(false);
        auto* particles = go->AddComponent<T>();
        particles->SetSpriteTemplate(IconTemplate());
        go->SetActive(true);
        return particles;
    }
    /// A flying icon: one image showing the gem.
    static Engine::Prefab IconTemplate() {
        // Each call builds a fresh icon under the given parent, starting with the gem sprite.
        return {"Icon", [](Engine::Transform* parent) {
                    auto* icon = Engine::GameObject::CreateWith<Engine::RectTransform>("Icon", parent);
                    icon->AddComponent<Engine::Image>()->SetSprite("Gem");
                    return icon;
                }};
    }
    // Called by the test and not by SetUp, because the counters show their balance as soon as they
    // are made: the starting amounts have to be in the wallet data by then.
    void MakeControllers() {
        coins = std::make_unique<SoftCurrencyUIController>(MapId::Restaurant1, coinWallet, *coinView,
                                                           coinParticles);
        gems = std::make_unique<HardCurrencyUIController>(gemWallet, *gemView, popup, gemParticles, shop);
    }
    std::string PopupText() const {
        // Follows the child names of the popup template, so renaming Panel or Description there
        // breaks this lookup.
        return popup->GetTransform()
            ->Find("Panel")
            ->Find("Description")
            ->GetGameObject()
            ->GetComponent<Engine::Text>()
            ->GetText();
    }

    // Declared before both wallets, which take it in their initializers.
    FakeAnalyticsManager analytics;
    OneCoinWallet coinWallet{analytics};
    // Precedes the gem wallet for the same reason: members are built in order of declaration.
    CurrencyData<int> gemData;
    HardCurrencyWalletModel gemWallet{gemData, analytics};
    RecordingShop shop;
    SoftCurrencyUIView* coinView = nullptr;
    HardCurrencyUIView* gemView = nullptr;
    ButtonBehaviourUI* gemButton = nullptr;
    InsufficientHardCurencyPopup* popup = nullptr;
    SoftCurrencyParticles* coinParticles = nullptr;
    CurrencyParticles* gemParticles = nullptr;
    std::unique_ptr<SoftCurrencyUIController> coins;
    std::unique_ptr<HardCurrencyUIController> gems;
};

TEST_F(CurrencyCountersTest, AVisibleEarnShowsTheBalanceAtOnceAndFliesAtMostFourIconsASilentOneNone) {
    coinWallet.data.Current = 10;
    MakeControllers();
    EXPECT_EQ(coinView->Text(), "10") << "the balance shows from the start";

    // The rows build on each other from a balance of 10: 250 makes 260, 3 makes 263 and 1000 makes
    // 1263, shown with a space between the thousands. An earn of 250 stops at four icons, 3 gives
    // one icon per coin, and the silent earn gives none.
    const struct {
        int amount;
        bool silent;
        const char* label;
        std::size_t icons;
    } rows[] = {
        {250, false, "260", 4},
        {3, false, "263", 3},
        {1000, true, "1 263", 0},
    };
    for (const auto& row : rows) {
        if (row.silent)
            coinWallet.wallet.EarnSilent(row.amount, CurrencyEarnSource::Table);
        else
            coinWallet.wallet.Earn(row.amount, CurrencyEarnSource::Quests, Engine::Vector3{200, 300, 0});
        EXPECT_EQ(coinView->Text(), row.label) << row.amount;
        EXPECT_EQ(coinParticles->Particles().size(), row.icons) << row.amount;
        EXPECT_EQ(coinParticles->Destination(), coinView->ParticlePivot());
        // Clears the icons in flight, so the next row counts only its own.
        coinParticles->StopParticles();
    }
}

TEST_F(CurrencyCountersTest, CoinsLandOnTheStageWhileTheCounterIsHiddenOnceTheLandingPointIsLookedUpAgain) {
    Engine::RectTransform* stagePivot = Rect("StagePivot", {270, 800}, {40, 40});
    coinParticles->SetLookups([this] { return coinView->ParticlePivot(); },
                              [stagePivot] { return stagePivot; });
    // This first query settles the destination on the visible counter, which is what the later
    // refresh has to change.
    EXPECT_EQ(coinParticles->Destination(), coinView->ParticlePivot());
    // Hiding the counter alone does not move the landing point: the earlier choice is kept until
    // RefreshDestination runs the lookups again and falls back to the stage.
    coinView->GetGameObject()->SetActive(false);
    EXPECT_EQ(coinParticles->Destination(), coinView->ParticlePivot()) << "kept until refreshed";
    coinParticles->RefreshDestination();
    EXPECT_EQ(coinParticles->Destination(), stagePivot);
}

TEST_F(CurrencyCountersTest, GemsShowWithSpacedThousandsAndATapOpensTheShop) {
    gemData.Current = 1234567;
    MakeControllers();
    EXPECT_EQ(gemView->Text(), "1 234 567");
    // Earned without a position; the label still follows at once, from 1 234 567 to 1 234 569.
    gemWallet.Earn(2, CurrencyEarnSource::Quests);
    EXPECT_EQ(gemView->Text(), "1 234 569");
    // Raises the click event directly, so the test does not have to wait for a delay.
    gemButton->OnDelayedClick().Invoke();
    EXPECT_EQ(shop.calls, std::vector<std::string>{"Open"});
}

TEST_F(CurrencyCountersTest, ARefusedGemPaymentOpensThePopupWithTheShortfallWhoseConfirmOpensTheShop) {
    gemData.Current = 100;
    MakeControllers();
    // The price of 120 against a balance of 100 is refused as a whole: the popup names the missing
    // 20 and the balance stays at 100.
    EXPECT_FALSE(gemWallet.Spend(120, CurrencySpendSource::Upgrade));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_NE(PopupText().find("20"), std::string::npos) << PopupText();
    EXPECT_EQ(gemView->Text(), "100");

    popup->GetTransform()
        ->Find("Panel")
        ->Find("ConfirmButton")
        ->GetGameObject()
        ->GetComponent<ButtonBehaviourUI>()
        ->OnDelayedClick()
        .Invoke();
    EXPECT_FALSE(popup->IsOpen());
    // A single confirm gives both entries, because the recording shop passes the popup's call on
    // to Open.
    EXPECT_EQ(shop.calls, (std::vector<std::string>{"OpenByInsufficientHCPopup", "Open"}));

    // After Dispose the same refused payment must leave the popup closed, and a tap must add
    // nothing to the two recorded calls.
    gems->Dispose();
    EXPECT_FALSE(gemWallet.Spend(120, CurrencySpendSource::Upgrade));
    EXPECT_FALSE(popup->IsOpen()) << "a disposed counter opens nothing";
    gemButton->OnDelayedClick().Invoke();
    EXPECT_EQ(shop.calls.size(), 2u);
}

/// A game session's context changes, on demand.
class ContextChanges final : public IGameContextProvider {
public:
    Engine::Event<>& OnGameContextChange() override { return change; }
    Engine::Event<>& OnGameContextInitialized() override { return initialized; }
    // Ignores the map and just raises the event, so listeners learn that something changed but not
    // what.
    void ChangeGameContext(MapId) override { change.Invoke(); }
    Engine::Event<> change, initialized;
};

// Adds particle systems with a shine to the counter fixture. Its tests compare against rows of the
// real currency table and do not repeat colors or sprite names here.
class RewardParticlesSetUpTest : public CurrencyCountersTest {
protected:
    /// A particle system made as the UI particles manager makes it, with a shine of two images (one of
    /// them inactive) that is there when the system is created.
    template <class T>
    T* WithShine(const char* name) {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvasObject->GetTransform());
        go->SetActive(false);
        auto* particles = go->AddComponent<T>();
        particles->SetSpriteTemplate(IconTemplate());
        auto* shine = Engine::GameObject::CreateWith<Engine::RectTransform>("Shine", go->GetTransform());
        shine->AddComponent<Engine::Image>();
        auto* ray = Engine::GameObject::CreateWith<Engine::RectTransform>("Ray", shine->GetTransform());
        ray->AddComponent<Engine::Image>();
        // Left inactive on purpose: a tint that reached only active images would miss it.
        ray->SetActive(false);
        // Attached before activation, so the set-up that runs then already has a shine to color.
        particles->SetShineOnDie(shine);
        go->SetActive(true);
        return particles;
    }
    static std::vector<Engine::Color> ShineColors(UIParticles& particles) {
        std::vector<Engine::Color> colors;
        // The argument `true` includes inactive children, so the list holds two colors, the
        // shine's and the ray's.
        for (auto* image : particles.ShineOnDie()->GetComponentsInChildren<Engine::Image>(true))
            colors.push_back(image->GetColor());
        return colors;
    }
    static const CurrencyUIInfo& Row(MapId map, CurrencyType type) {
        return CurrencyDatabase::Instance()->Get(map, type);
    }
};

TEST_F(RewardParticlesSetUpTest, GemParticlesTakeTheGemIconAndGlowOfTheCurrencyTableWhenCreated) {
    // Has to come before the first table row is read, so that the table loads from the real
    // resources.
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    const CurrencyUIInfo& gems = Row(MapId::Invalid, CurrencyType::Hard);
    // Guards the color check below: with a white glow, images that were never tinted could pass.
    ASSERT_NE(gems.GlowColor(), Engine::Color::White()) << "the table gives the gems a glow of their own";
    auto* particles = WithShine<HardCurrencyParticles>("GemParticles");
    // The template was made with the sprite "Gem", so a match here means the table's icon was put
    // in its place.
    EXPECT_EQ(particles->Sprite()->GetComponent<Engine::Image>()->Sprite(), gems.EmojiIcon());
    EXPECT_EQ(ShineColors(*particles), std::vector<Engine::Color>(2, gems.GlowColor()));
    particles->SetLookup([this] { return gemView->ParticlePivot(); });
    // Flies two icons, to check that the copies carry the new sprite as well as the template does.
    particles->CreateAndPlay(2, Engine::Vector3{100, 100, 0});
    ASSERT_FALSE(particles->Particles().empty());
    EXPECT_EQ(particles->Particles().front()->GetComponent<Engine::Image>()->Sprite(), gems.EmojiIcon())
        << "every flying icon is a copy of the template's look";
}

TEST_F(RewardParticlesSetUpTest, CoinParticlesTintTheirShineWhenCreatedAndAgainAtEveryContextChange) {
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    const Engine::Color glow = Row(MapId::Restaurant1, CurrencyType::Soft).GlowColor();
    ASSERT_NE(glow, Engine::Color::White());
    auto* particles = WithShine<SoftCurrencyParticles>("CoinParticles");
    EXPECT_EQ(ShineColors(*particles), std::vector<Engine::Color>(2, glow));

    ContextChanges session;
    particles->SetGameContextProvider(&session);
    // Wipes the tint from creation, so that only a fresh one at the context change can bring the
    // glow back.
    for (auto* image : particles->ShineOnDie()->GetComponentsInChildren<Engine::Image>(true))
        image->SetColor(Engine::Color::White());
    // Switches to the second map, yet the expected glow is still the one read for Restaurant1.
    session.ChangeGameContext(MapId::Restaurant2);
    EXPECT_EQ(ShineColors(*particles), std::vector<Engine::Color>(2, glow))
        << "every map shows the first map's coins";

    // Destroyed while `session` still exists, because the system listens to that local object. The
    // change raised next must find no listener left behind.
    Engine::GameObject::DestroyImmediate(particles->GetGameObject());
    session.ChangeGameContext(MapId::Restaurant1);  // reaches a destroyed system no more
}

}  // namespace
