/*
 * Lets a test see in what order the combo calls on sound, music and analytics: the three doubles
 * write to one shared log by reference, so calls to different services line up in a single list.
 * That log has to outlive them. Calls that are not logged do nothing and, where a result is due,
 * mostly report success. The settings double serves fixed values around the intervals a test
 * passes in, and a small helper builds such an interval.
 */
#pragma once

// Recording stand-ins for the sound, music, analytics and settings the combo is built with.

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/audio/IMusicModel.h"
#include "common/audio/ISoundEffectsModel.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "persistence/remote_config/interfaces/restaurant/IComboSettings.h"

namespace ComboTest {

/// Keeps one log of everything the combo plays, in order, as "Name value".
using CallLog = std::vector<std::string>;

/// Plays nothing; the sounds the combo plays are logged. Other suites override what they count.
class Sounds : public ISoundEffectsModel {
public:
    // The initialiser sets the member from the parameter of the same name. The member is a
    // reference, so entries land in the caller's own list.
    explicit Sounds(CallLog& log) : log(log) {}
    bool PlayBoostStarted() override {
        log.emplace_back("PlayBoostStarted");
        return true;
    }
    // Calls without a log entry still return true, so code that looks at the result carries on as
    // if the sound had played.
    bool PlayPopup() override { return true; }
    bool IsActive() const override { return true; }
    bool PlayButtonClick() override { return true; }
    bool PlayButtonClick(Engine::AudioSource*) override { return true; }
    bool PlayCurrencyParticle() override { return true; }
    bool PlayEarnSoftCurrency() override { return true; }
    bool PlayEarnSoftCurrency(Engine::AudioSource*) override { return true; }
    bool PlayItemEarned() override { return true; }
    bool PlayOrderAvailable() override { return true; }
    bool PlayShortButtonClick() override { return true; }
    bool PlayUpgradeButtonClick() override { return true; }
    bool PlayWoosh() override { return true; }
    // Ignored, so IsActive goes on answering true whatever is set here.
    void SetActive(bool) override {}
    bool PlayOrderTicketCollected() override { return true; }
    bool PlayOrderReady() override { return true; }
    bool PlayEating() override { return true; }
    bool PlayPayment() override { return true; }
    bool PlayAngry() override { return true; }
    bool PlayFoodExpire() override { return true; }
    bool PlayNeutralAssign() override { return true; }
    bool PlayMatchAssign() override { return true; }
    bool PlayGetMoney() override { return true; }
    bool PlayServeDish() override { return true; }
    bool PlayStageStarEarned() override { return true; }
    bool PlayRestaurantStarEarned() override { return true; }
    bool PlayStarParticleCollected() override { return true; }
    // Hands back no loop object, so code that asks for one here has to cope with null.
    IAudioLoop* PlayCooking() override { return nullptr; }
    bool PlayServeFinalDish() override { return true; }
    bool PlayStageObjectiveStart() override {
        log.emplace_back("PlayStageObjectiveStart");
        return true;
    }
    bool PlayConstraintTimeAlert() override { return true; }
    void FadeInSagaMap() override {}
    void FadeOutSagaMap() override {}
    void FadeAndPlayRestaurantUnlocked() override {}
    bool PlayUpgradeBought() override { return true; }
    bool PlayClientSelect() override {
        log.emplace_back("PlayClientSelect");
        return true;
    }
    bool PlaySetPenguinAction() override {
        log.emplace_back("PlaySetPenguinAction");
        return true;
    }
    bool PlayGrabPlate() override {
        log.emplace_back("PlayGrabPlate");
        return true;
    }
    bool PlayNewStagePoof() override { return true; }

private:
    CallLog& log;
};

// Logs the two moves between stage and combo with their times and drops every other call, so
// unrelated music calls do not disturb a comparison of the whole log.
class Music final : public IMusicModel {
public:
    explicit Music(CallLog& log) : log(log) {}
    void TransitionToCombo(float time) override { log.push_back("TransitionToCombo " + Text(time)); }
    void TransitionBackToStage(float time) override { log.push_back("TransitionBackToStage " + Text(time)); }
    void PlayMusic() override {}
    void StopMusic() override {}
    void UpdateActiveMap(MapVisualId) override {}
    void TransitionToSagaMap(float) override {}
    void TransitionToStage(float) override {}
    void TransitionToVictory(float) override {}
    void TransitionToDefeat(float) override {}
    void FinishTransitionToStageSnapshot() override {}
    void Dispose() override {}

private:
    // Stream output drops trailing zeros: 1.5f becomes "1.5" and 2.0f becomes "2", where
    // std::to_string would give "2.000000". Expected log entries must be written in this short
    // form.
    static std::string Text(float time) {
        std::ostringstream text;
        text << time;
        return text.str();
    }
    CallLog& log;
};

// Logs only the rush, with its stage, as in "RushMode 0"; the other overrides are empty and leave
// no trace.
class Analytics final : public Testing::AnalyticsManagerDouble {
public:
    explicit Analytics(CallLog& log) : log(log) {}
    void RushMode(int stageId) override { log.push_back("RushMode " + std::to_string(stageId)); }
    void Login() override {}
    void PlayTime() override {}
    void OpenScreen(const std::string&, const std::string&) override {}
    void SendSoftCurrencyTransaction(const std::string&) override {}
    void SendHardCurrencyTransaction(const std::string&) override {}
    void NoEnergyPopup() override {}
    void GetEnergyPopup() override {}
    void CustomerPlaced(bool, int) override {}
    void TakeOrder(int) override {}
    void DishDelivered(int) override {}
    void CustomerLeft(const std::string&, int) override {}

private:
    CallLog& log;
};

// Serves one settings object, built once from the test's intervals. Both getters pair the shared
// owner with a pointer into it, so a section is handed out along with the owner of the memory it
// lies in.
class Settings final : public IComboSettings {
public:
    // The three general values are the same for every test and differ from each other, so it can
    // be told which one was used.
    explicit Settings(std::vector<ComboIntervalSettings> intervals)
        : value(std::make_shared<ComboSettings>(ComboGeneralSettings(1.5f, 2.0f, 3.0f),
                                                std::move(intervals))) {}
    SettingsRef<ComboGeneralSettings> GeneralSettings() const override {
        return {value, &value->GeneralSettings()};
    }
    SettingsRef<std::vector<ComboIntervalSettings>> DynamicSettings() const override {
        return {value, &value->DynamicSettings()};
    }

private:
    // Const, so the values cannot change under the model once the double is built.
    std::shared_ptr<const ComboSettings> value;
};

/// An interval from `startingStage` on, with every action worth `gain` points.
inline ComboIntervalSettings Interval(int startingStage, bool enabled, int pointsNeeded, float decay,
                                      float rushDuration, int gain) {
    // The gain goes into all four action slots, so a test can add up points without minding which
    // action scored: with a gain of 5, a client and a match make 10.
    return {startingStage, enabled, pointsNeeded, decay, rushDuration, {gain, gain, gain, gain}};
}

}  // namespace ComboTest
