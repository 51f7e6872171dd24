#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
struct TutorialSpeechSettings {
    /// Localization term of the line.
    std::string SpeechTerm;
    /// The line waits for a tap before the sequence goes on.
    bool Clickable = false;

    VELMORA_JSON_RECORD_FIELDS(TutorialSpeechSettings, VELMORA_JSON_FIELD_NAMED(SpeechTerm, "speechTerm"),
                               VELMORA_JSON_FIELD_NAMED(Clickable, "clickable"))
    bool operator==(const TutorialSpeechSettings&) const = default;
};

/// One tutorial step, identified by its name.
struct TutorialStepSettings {
    std::string Step;
    TutorialStepType Type = TutorialStepType::Invalid;
    /// The stage index the trigger is compared with.
    int StageId = 0;
    std::vector<TutorialSpeechSettings> SpeechSettings;
    /// A variant number a scripted sequence may read.
    int Version = 0;

    /// The sequence named by `Step`, compared ignoring case; `Invalid` for an unknown name.
    TutorialStepId StepId() const { return ParseStepId(Step); }

    /// `name` as a `TutorialStepId` member name, compared ignoring case; `Invalid` when it is none.
    static TutorialStepId ParseStepId(std::string_view name);

    VELMORA_JSON_RECORD_FIELDS(TutorialStepSettings, VELMORA_JSON_FIELD_NAMED(Step, "step"),
                               VELMORA_JSON_FIELD_NAMED(Type, "type"),
                               VELMORA_JSON_FIELD_NAMED(StageId, "stageId"),
                               VELMORA_JSON_FIELD_NAMED(SpeechSettings, "speechSettings"),
                               VELMORA_JSON_FIELD_NAMED(Version, "version"))
    bool operator==(const TutorialStepSettings&) const = default;
};

/// The tutorial steps (remote key "tutorialSettings"); the first is the first-launch step.
struct TutorialSettings {
    std::vector<TutorialStepSettings> StepSettings;

    VELMORA_JSON_RECORD_FIELDS(TutorialSettings,
                               VELMORA_JSON_FIELD_NAMED(StepSettings, "tutorialStepSettings"))
    bool operator==(const TutorialSettings&) const = default;
};

VELMORA_JSON_EXTERN(TutorialSettings);
VELMORA_JSON_EXTERN(std::optional<TutorialSettings>);
