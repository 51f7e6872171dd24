// The saga map's counters on a headless session: the coins and gems of the player's wallets with their
// flying icons, the popup about missing gems, and the energy counter with its popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/session/GameSession.h"
#include "app/session/SagaMapManager.h"
#include "common/journal/StartupJournal.h"
#include "common/shell/SettingsButtonUIView.h"
#include "economy/energy/EnergyUIPopup.h"
#include "economy/energy/EnergyUIView.h"
#include "economy/energy/IEnergyRewardAdModel.h"
#include "economy/wallets/CurrencyInfo.h"
#include "economy/wallets/HardCurrencyUIView.h"
#include "economy/wallets/IWalletsProvider.h"
#include "economy/wallets/SoftCurrencyUIView.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetization/shop/gems/InsufficientHardCurencyPopup.h"
#include "monetization/shop/screen/ShopView.h"
#include "tests/e2e/bot/AppProcessTest.h"
#include "ui/kit/localization/LocalizationParamsManager.h"
#include "ui/kit/particles/UIParticlesManager.h"
#include "ui/shell/CloseableUIManager.h"
#include "world/saga_map/ISagaMapUIView.h"

namespace {

// Starts every test on the open saga map with the automatic player switched off, so the wallets,
// energy and popups change through the test's own calls. Those calls raise the buttons' click
// events directly, without a pointer.
class SagaMapHudTest : public AppProcessTest {
protected:
    void SetUp() override {
        AppProcessTest::SetUp();
        SetPlayerPlaying(false);
        StartProcess();
        ASSERT_TRUE(StepUntilSagaMapOpen());
    }
    static GameSession& Session() { return *GameSession::Current(); }
    static ISagaMapUIView& Screen() { return *Session().SagaManager()->UIView(); }
    static IWalletsProvider& Wallets() { return Session().Player()->WalletsManager(); }
    // True if the startup journal holds the step at any position; the order and the number of its
    // entries do not matter.
    static bool Journaled(const std::string& step) {
        const auto& steps = StartupJournal::Steps();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    static void Frames(int count) {
        StepUntil([] { return false; }, count);
    }
};

TEST_F(SagaMapHudTest, TheCountersShowTheWalletsAVisibleEarnFliesCoinsAndATapOnTheGemsOpensTheShop) {
    ISoftCurrencyWalletModel& coins = Wallets().GetSoftCurrencyWallet(MapId::Restaurant1);
    SoftCurrencyUIView& coinView = *Screen().SoftCurrencyWallet();
    HardCurrencyUIView& gemView = *Screen().HardCurrencyWallet();
    // At the opening balance the counter matches the plain number. The grouping with a space is
    // checked further down, once the balance is large enough.
    EXPECT_EQ(coinView.Text(), std::to_string(coins.Current()));
    EXPECT_EQ(gemView.Text(), std::to_string(Wallets().HardCurrencyWallet().Current()));

    UIParticles* flying = Session().UIManager()->Particles()->SoftCurrency();
    // The position is where the icons start flying. The counter's own place serves here, as the
    // test looks only at their number and their destination.
    coins.Earn(250, CurrencyEarnSource::Quests, coinView.GetTransform()->Position());
    EXPECT_EQ(coinView.Text(), std::to_string(coins.Current())) << "at once, without counting up";
    // Four icons for 250 coins: the effect does not fly one icon per coin.
    EXPECT_EQ(flying->Particles().size(), 4u);
    EXPECT_EQ(flying->Destination(), coinView.ParticlePivot());
    // Brings the balance to at least seven digits, so the formatted text must contain a separating
    // space. This earn takes no position.
    coins.EarnSilent(1000000, CurrencyEarnSource::Table);
    EXPECT_EQ(coinView.Text(),
              CurrencyInfo(coins.Current(), CurrencyType::Soft, MapId::Restaurant1).ToFormattedString());
    EXPECT_NE(coinView.Text().find(' '), std::string::npos);

    ASSERT_NE(Screen().ShopScreen(), nullptr);
    // Checked beforehand, so that the open shop below can only be the result of the tap.
    EXPECT_FALSE(Screen().ShopScreen()->IsOpen());
    gemView.Button()->OnDelayedClick().Invoke();
    EXPECT_TRUE(Screen().ShopScreen()->IsOpen());
}

TEST_F(SagaMapHudTest, AGemPaymentThatFallsShortOpensThePopupWithTheShortfallAndItsConfirmOpensTheShop) {
    IHardCurrencyWalletModel& gems = Wallets().HardCurrencyWallet();
    // Empties the wallet first, which makes the balance exactly 100 whatever the player started
    // with. Asking for 120 then falls short by 20, the number the popup has to name.
    gems.Spend(gems.Current(), CurrencySpendSource::Hack);
    gems.Earn(100, CurrencyEarnSource::Hack);
    InsufficientHardCurencyPopup& popup = *Screen().InsufficientHCPopup();
    // The refused payment itself opens the popup; nothing else is called before the next check.
    EXPECT_FALSE(gems.Spend(120, CurrencySpendSource::Upgrade));
    ASSERT_TRUE(popup.IsOpen());
    auto* description = popup.GetTransform()->Find("Panel")->Find("Description")->GetGameObject();
    EXPECT_EQ(description->GetComponent<LocalizationParamsManager>()->GetParameterValue(
                  InsufficientHardCurencyPopup::REQUIRED_GEMS_PARAMETER),
              "20");
    // The popup has to be the current entry of the closeable manager, which compares as an
    // ICloseable pointer, hence the cast.
    EXPECT_EQ(Session().UIManager()->CloseableManager()->CurrentOpen(), static_cast<ICloseable*>(&popup));

    ASSERT_NE(Screen().ShopScreen(), nullptr);
    // Walks down by node names, one level per Find, so renaming a node in the popup's layout
    // breaks this chain.
    popup.GetTransform()
        ->Find("Panel")
        ->Find("ConfirmButton")
        ->GetGameObject()
        ->GetComponent<ButtonBehaviourUI>()
        ->OnDelayedClick()
        .Invoke();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(Screen().ShopScreen()->IsOpen());
}

TEST_F(SagaMapHudTest, TheEnergyCounterOpensTheGetEnergyPopupOnTheScreenStackAndTheBackKeyClosesIt) {
    IEnergyModel& energy = *Session().EnergyModel();
    EnergyUIView& counter = *Screen().EnergyView();
    EnergyUIPopup& popup = Session().UIManager()->PersistentUIView()->EnergyPopup();
    // Past the first stages energy is a bar; spend some of it.
    energy.CheckForInfiniteEnergy(100);
    // Takes the energy below its earlier level, so there is something to recover and a timer to
    // show. A refusal would make the checks below pointless, hence the ASSERT.
    ASSERT_TRUE(energy.Consume(5));
    EXPECT_EQ(counter.EnergyText(), std::to_string(energy.CurrentEnergy()));
    // The timer is read after some frames, as it is brought up to date while the game runs.
    Frames(40);
    EXPECT_TRUE(counter.TimerShown());
    // Looks only for the colon of a clock text, since the digits depend on the moment of reading.
    EXPECT_NE(counter.TimerText().find(':'), std::string::npos);

    counter.RecoveryButton()->OnDelayedClick().Invoke();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_FALSE(popup.NoEnergyLayoutShown());
    EXPECT_EQ(popup.DescriptionTerm(), EnergyUIPopup::GET_ENERGY_AD_TERM);
    EXPECT_TRUE(popup.RewardAd()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Session().RewardedAdManager()->GetRewardedAd<IEnergyRewardAdModel>()->IsButtonAvailable())
        << "videos are left today";
    EXPECT_TRUE(popup.HardCurrency()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Session().UIManager()->CloseableManager()->CurrentOpen(), static_cast<ICloseable*>(&popup));

    // The key is held for one frame and released for another, so the game sees a full press and no
    // pressed key stays behind in the input state.
    Engine::Input::KeyDown(Engine::KeyCode::Escape);
    Frames(1);
    Engine::Input::KeyUp(Engine::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(SagaMapHudTest, TheSettingsButtonHidesAndComesBackStillLeadingToTheSettings) {
    SettingsButtonUIView& button = Session().UIManager()->PersistentUIView()->SettingsButton();
    ASSERT_NE(button.InteractButton(), nullptr);
    button.SetButtonActive(false);
    // ActiveInHierarchy also takes the parents into account, so the check holds whether the
    // button's own object or one above it is switched.
    EXPECT_FALSE(button.InteractButton()->GetGameObject()->ActiveInHierarchy());
    button.SetButtonActive(true);
    EXPECT_TRUE(button.InteractButton()->GetGameObject()->ActiveInHierarchy());
    // Emptied right before the click, so a step recorded earlier in the session cannot satisfy the
    // check.
    StartupJournal::Clear();
    button.InteractButton()->OnClick().Invoke();
    EXPECT_TRUE(Journaled("SettingsUIController.Enable"));
}

}  // namespace
