/*
 * Plays a save conflict through the controller, its two lazily made screens and a recording model,
 * then checks the cards' date forms and the delayed reporting of achievements. In the conflict
 * test one event opens the screen, a click on a card opens the confirmation, and a confirmed
 * choice ends as a call in the model's list. That list grows over the whole test, so each check of
 * it covers every earlier step too. The other two tests need neither a scene nor the model.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestSupport.h"
#include "engine/ui/Image.h"
#include "foundation/data/LocalizedText.h"
#include "online/auth/SocialAchievementReporter.h"
#include "online/cloud/CloudSaveController.h"
#include "online/cloud/CloudSaveUIViewFactory.h"
#include "online/tests/FakePersistence.h"
#include "online/tests/SocialAuthProviderDouble.h"

namespace {

// Writes the screen's answers into one list, so a test can compare their order and number at once.
// Validation and disposal leave no entry there.
class CloudSaveModelDouble final : public ICloudSaveModel {
public:
    Engine::Event<std::shared_ptr<SaveFile>>& OnCloudSaveConflict() override { return conflict; }
    void ApplyCloudSave() override { calls.push_back("ApplyCloudSave"); }
    void DiscardCloudSave() override { calls.push_back("DiscardCloudSave"); }
    void DisplaySaveConflict() override { calls.push_back("DisplaySaveConflict"); }
    void ValidateIncomingCloudSave(std::shared_ptr<SaveFile>, bool) override {}
    void Dispose() override {}
    Engine::Event<std::shared_ptr<SaveFile>> conflict;
    std::vector<std::string> calls;
};

// Makes one completed stage record per entry of stars, numbered from 0. highestStage is set apart
// from the number of records and may lie below or above it; the star totals depend on that
// difference.
std::shared_ptr<ICloudSaveModel::SaveFile> SaveWith(int coins, std::vector<int> stars, int highestStage) {
    auto file = std::make_shared<ICloudSaveModel::SaveFile>();
    file->Model()->PlayerModel->SoftCurrencyWallets()[MapId::Restaurant1].Current = coins;
    auto& stages = *file->Model()->GameSessionData->StageManagerData;
    for (std::size_t i = 0; i < stars.size(); ++i)
        stages.Stages.push_back(StageData(static_cast<int>(i), StageProgress::Completed, 1, stars[i]));
    stages.HighestStage = highestStage;
    return file;
}

TEST(CloudSaveScreensTest, TheConflictScreenShowsBothCardsAndTurnsConfirmedChoicesIntoTheModelsAnswers) {
    Engine::Runtime::Reset();
    Engine::SceneManager::CreateScene("Cloud");
    auto* root = Engine::GameObject::Create("Container");
    CloudSaveModelDouble model;
    Testing::FakePersistence persistence;
    // The highest stage is 2, so stages 0 and 1 count and the record of stage 2 does not: 3 + 2 =
    // 5 stars.
    persistence.file = SaveWith(7, {3, 2, 1}, 2);
    auto view = CloudSaveUIViewFactory::CreateLazy(root->GetTransform());
    auto confirmation = CloudSaveUIViewFactory::CreateConfirmationLazy(root->GetTransform());
    CloudSaveController controller(model, view, confirmation, persistence);
    EXPECT_FALSE(view->IsValueCreated()) << "the screens are made on first use";

    // Here the highest stage, 9, lies past the four records, so the sum must stop at the records:
    // 4 * 3 = 12.
    auto cloud = SaveWith(1234, {3, 3, 3, 3}, 9);
    const StorageMetadata stamp{"user/u/CloudSave_u", std::chrono::system_clock::now(),
                                std::chrono::system_clock::now()};
    // Just the cloud save gets a stamp; the local one is left without, to exercise the fallback of
    // its date.
    cloud->UpdateMetadata(&stamp);
    // No frame is stepped after this, so the controller has to open the screen within the call.
    model.conflict.Invoke(cloud);
    CloudSaveUIView* screen = view->Value();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_FALSE(screen->CanClose()) << "the back button cannot close it";
    EXPECT_FALSE(screen->EnableOverlayClose());
    EXPECT_EQ(screen->CloudSaveInfo()->CurrencyText(), "1234");
    EXPECT_EQ(screen->CloudSaveInfo()->StarsText(), "12") << "only the existing records count";
    EXPECT_EQ(screen->LocalSaveInfo()->CurrencyText(), "7");
    EXPECT_EQ(screen->LocalSaveInfo()->StarsText(), "5") << "stages below the highest one";
    EXPECT_FALSE(screen->LocalSaveInfo()->DateText().empty()) << "a save without a stamp shows now";
    // A bare number says nothing: each figure stands on the line of the icon of what it counts.
    for (CloudSaveInfoUIView* card : {screen->CloudSaveInfo(), screen->LocalSaveInfo()}) {
        for (const auto& [figure, icon, sprite] :
             {std::tuple{"Currency", "CurrencyIcon", "Coin"}, std::tuple{"Stars", "StarsIcon", "Star"}}) {
            SCOPED_TRACE(std::string(card->GetGameObject()->Name()) + " " + figure);
            Engine::Transform* text = card->GetTransform()->Find(figure);
            Engine::Transform* picture = card->GetTransform()->Find(icon);
            // Stops here when a child is not found, before either pointer is used.
            ASSERT_TRUE(text && picture);
            auto* image = picture->GetGameObject()->GetComponent<Engine::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->Sprite(), sprite);
            EXPECT_NEAR(picture->Position().y, text->Position().y, 1.0f);
            EXPECT_LT(picture->Position().x, text->Position().x);
        }
    }

    // Raises the delayed click itself, so the test has no button delay to wait for. Picking the
    // cloud card means the local save would be lost, and the popup's text must say so.
    screen->CloudSaveInfo()->Button()->OnDelayedClick().Invoke();
    CloudSaveConfirmationUIView* popup = confirmation->Value();
    EXPECT_TRUE(popup->IsOpen());
    const std::string replaceLocal = Quorvane::LocalizedText("Generic/generic_save_replace_local").Value();
    const std::string replaceCloud = Quorvane::LocalizedText("Generic/generic_save_replace_cloud").Value();
    // If both keys gave the same text, the description checks could not tell which question was
    // asked.
    ASSERT_NE(replaceLocal, replaceCloud);
    EXPECT_EQ(popup->Description(), replaceLocal);
    popup->CancelButton()->OnDelayedClick().Invoke();
    EXPECT_EQ(model.calls, std::vector<std::string>{"DisplaySaveConflict"}) << "cancel decides nothing";

    // Keeping the local save answers the conflict with DiscardCloudSave; the cloud card, confirmed
    // next, answers with ApplyCloudSave.
    screen->LocalSaveInfo()->Button()->OnDelayedClick().Invoke();
    EXPECT_EQ(popup->Description(), replaceCloud);
    popup->ConfirmButton()->OnDelayedClick().Invoke();
    screen->CloudSaveInfo()->Button()->OnDelayedClick().Invoke();
    popup->ConfirmButton()->OnDelayedClick().Invoke();
    EXPECT_EQ(model.calls,
              (std::vector<std::string>{"DisplaySaveConflict", "DiscardCloudSave", "ApplyCloudSave"}));
    EXPECT_TRUE(screen->CanClose()) << "a confirmed choice lets the screen close";
    controller.Dispose();
    Engine::Runtime::Reset();
}

TEST(CloudSaveScreensTest, CardDatesFollowTheLanguagesShortForms) {
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so these fields give January 2024.
    local.tm_year = 124;
    local.tm_mon = 0;
    // Day 31 cannot pass for a month, and hour 23 differs between the 12-hour and 24-hour clocks,
    // so a mixed-up form shows in the result.
    local.tm_mday = 31;
    local.tm_hour = 23;
    local.tm_min = 59;
    const struct {
        const char* language;
        const char* date;
        const char* time;
    } cases[] = {{"en", "1/31/2024", "11:59 PM"}, {"de", "31.01.2024", "23:59"}};
    for (const auto& c : cases) {
        const auto [date, time] = CloudSaveInfoUIView::ShortDateAndTime(local, c.language);
        EXPECT_EQ(date, c.date) << c.language;
        EXPECT_EQ(time, c.time) << c.language;
    }
}

TEST(CloudSaveScreensTest, AnAchievementCompletedWhileSignedOutIsReportedWhenThePlatformConnects) {
    Testing::SocialAuthProviderDouble signIn;
    Platform::Auth::PlayGamesSim platform({});
    SocialAchievementReporter reporter(signIn, platform);
    // Reported while signed out and without a callback: the reporter must hold it back and accept
    // the null.
    reporter.ReportAchievementComplete("early", nullptr);
    EXPECT_TRUE(platform.Achievements().empty());
    platform.Authenticate(2, {});
    // Lets the platform finish its own sign-in before the reporter hears of the connection and
    // sends what it held.
    platform.WaitIdle();
    signIn.Set(AuthState::Connected);
    std::vector<bool> answers;
    reporter.ReportAchievementComplete("late", [&](bool reported) { answers.push_back(reported); });
    platform.WaitIdle();
    EXPECT_EQ(platform.Achievements(), (std::map<std::string, double>{{"early", 100}, {"late", 100}}));
    // One answer for two reports, since the early one brought no callback.
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
