#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// The scripted sequence that carries a tutorial step.
enum class TutorialStepId : std::int32_t {
    Invalid = -1,
    BasicStage = 0,
    ColorMatch = 1,
    ServeReady = 2,
    TableSize = 3,
    SelectStage = 4,
    RestaurantLevel = 5,
    Upgrades = 6,
};

/// The moment that starts a tutorial step.
enum class TutorialStepType : std::int32_t {
    Invalid = -1,
    Stage = 0,
    SagaMapFinishAnimations = 1,
    SagaMapStartOpen = 2,
};

/// One narrator line of a step.
class TutorialSpeechSettings {
public:
    TutorialSpeechSettings() = default;
    TutorialSpeechSettings(std::string speechTerm, bool clickable)
        : speechTerm(std::move(speechTerm)), clickable(clickable) {}

    /// Localization term of the line.
    const std::string& SpeechTerm() const { return speechTerm; }
    /// The line waits for a tap before the sequence goes on.
    bool Clickable() const { return clickable; }

    VELMORA_JSON_RECORD_FIELDS(TutorialSpeechSettings, VELMORA_JSON_FIELD_NAMED(speechTerm, "speechTerm"),
                               VELMORA_JSON_FIELD_NAMED(clickable, "clickable"))
    bool operator==(const TutorialSpeechSettings& other) const {
        return std::tie(speechTerm, clickable) == std::tie(other.speechTerm, other.clickable);
    }

private:
    std::string speechTerm;
    bool clickable = false;
};

/// One tutorial step, identified by its name.
class TutorialStepSettings {
public:
    /// `name` as a `TutorialStepId` member name, compared ignoring case; `Invalid` when it is none.
    static TutorialStepId ParseStepId(std::string_view name);
    TutorialStepSettings() = default;
    TutorialStepSettings(std::string step, TutorialStepType type, int stageId,
                         std::vector<TutorialSpeechSettings> speechSettings, int version)
        : step(std::move(step)),
          type(type),
          stageId(stageId),
          speechSettings(std::move(speechSettings)),
          version(version) {}

    const std::string& Step() const { return step; }
    TutorialStepType Type() const { return type; }
    /// The stage index the trigger is compared with.
    int StageId() const { return stageId; }
    const std::vector<TutorialSpeechSettings>& SpeechSettings() const { return speechSettings; }
    /// A variant number a scripted sequence may read.
    int Version() const { return version; }
    /// The sequence named by `Step`, compared ignoring case; `Invalid` for an unknown name.
    TutorialStepId StepId() const { return ParseStepId(step); }

    VELMORA_JSON_RECORD_FIELDS(TutorialStepSettings, VELMORA_JSON_FIELD_NAMED(step, "step"),
                               VELMORA_JSON_FIELD_NAMED(type, "type"),
                               VELMORA_JSON_FIELD_NAMED(stageId, "stageId"),
                               VELMORA_JSON_FIELD_NAMED(speechSettings, "speechSettings"),
                               VELMORA_JSON_FIELD_NAMED(version, "version"))
    bool operator==(const TutorialStepSettings& other) const {
        return std::tie(step, type, stageId, speechSettings, version) ==
               std::tie(other.step, other.type, other.stageId, other.speechSettings, other.version);
    }

private:
    std::string step;
    TutorialStepType type = TutorialStepType::Invalid;
    int stageId = 0;
    std::vector<TutorialSpeechSettings> speechSettings;
    int version = 0;
};

/// The tutorial steps (remote key "tutorialSettings"); the first is the first-launch step.
class TutorialSettings {
public:
    TutorialSettings() = default;
    explicit TutorialSettings(std::vector<TutorialStepSettings> stepSettings)
        : stepSettings(std::move(stepSettings)) {}

    const std::vector<TutorialStepSettings>& StepSettings() const { return stepSettings; }

    VELMORA_JSON_RECORD_FIELDS(TutorialSettings,
                               VELMORA_JSON_FIELD_NAMED(stepSettings, "tutorialStepSettings"))
    bool operator==(const TutorialSettings& other) const { return stepSettings == other.stepSettings; }

private:
    std::vector<TutorialStepSettings> stepSettings;
};

VELMORA_JSON_EXTERN(TutorialSettings);
VELMORA_JSON_EXTERN(std::optional<TutorialSettings>);
