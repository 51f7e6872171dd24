/*
 * Builds the game's sound asset in code and registers the templates of the audio sources that play
 * it. Register makes the mixer first, because the source templates are routed to groups looked up
 * in it by name, and stores the finished asset last. LoadAudioData then hands out that one shared
 * asset. AudioSourceFactory instantiates the templates by the same path names, so a name changed
 * here has to change there too.
 */
#include "common/audio/AudioTemplates.h"

#include <string>
#include <utility>

#include "common/audio/PoolableAudioSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace {

// Null until Register has stored an asset.
std::shared_ptr<AudioData>& Asset() {
    static std::shared_ptr<AudioData> asset;
    return asset;
}

AudioData::Clip ClipOf(std::string name, float length) {
    return Engine::AudioClip::Create(std::move(name), length);
}

// Makes one clip per map, named prefix plus map: "SagaMapMusic_" gives
// "SagaMapMusic_RestaurantCamp" at index 0.
std::vector<AudioData::Clip> MusicsOf(const std::string& prefix, float length) {
    std::vector<AudioData::Clip> musics;
    // The order is the index by which a map finds its music, so RestaurantCity must stay at 2;
    // reordering the names would give maps each other's music.
    for (const char* map : {"RestaurantCamp", "RestaurantCabin", "RestaurantCity", "RestaurantCoconutBay",
                            "RestaurantIce", "RestaurantRockabilly"}) {
        musics.push_back(ClipOf(prefix + map, length));
    }
    return musics;
}

// The mixer: the saga map's and the stage's music buses, blended by the two snapshots, and the
// effects bus that the sound option silences.
void BuildMixer(AudioData& data) {
    auto mixer = Engine::AudioMixer::Create("AudioMixer");
    mixer->AddParameter("SagaMapMusicLevel", 0, false);
    // Starts at the value the SagaMap snapshot gives it, so the mixer begins in the saga map's
    // state.
    mixer->AddParameter("StageMusicLevel", -80, false);
    mixer->AddParameter("SagaMapVolume", 0, true);
    mixer->AddParameter("AudioEffectsVolume", 0, true);
    mixer->AddParameter("UpgradeButtonPitch", 1, true);

    auto music = mixer->AddGroup("Music");
    auto sagaMap = mixer->AddGroup("SagaMap", music.get());
    // Two volume parameters act on this group: the snapshots set SagaMapMusicLevel, while
    // SagaMapVolume is in neither snapshot, so a blend does not overwrite it.
    sagaMap->AddVolumeParameter("SagaMapMusicLevel");
    sagaMap->AddVolumeParameter("SagaMapVolume");
    auto stage = mixer->AddGroup("Stage", music.get());
    stage->AddVolumeParameter("StageMusicLevel");
    auto effects = mixer->AddGroup("SoundEffects");
    effects->AddVolumeParameter("AudioEffectsVolume");
    // The pitch belongs to the whole group, so changing it affects the one-shot, positional and
    // pooled sources alike, not just the upgrade button's sound.
    effects->AddPitchParameter("UpgradeButtonPitch");

    // Each snapshot sets both levels, so a change in either direction raises one music and lowers
    // the other.
    data.sagaMapSnapshot = mixer->AddSnapshot("SagaMap");
    data.sagaMapSnapshot->SetValue("SagaMapMusicLevel", 0);
    data.sagaMapSnapshot->SetValue("StageMusicLevel", -80);
    data.stageSnapshot = mixer->AddSnapshot("Stage");
    data.stageSnapshot->SetValue("SagaMapMusicLevel", -80);
    data.stageSnapshot->SetValue("StageMusicLevel", 0);
    // Moved last, since the groups and snapshots above are made through the local pointer.
    data.mixer = std::move(mixer);
}

// Fills every clip field of the asset; a clip added to AudioData stays null until it gets a line
// here.
void BuildClips(AudioData& data) {
    data.sagaMapMusics = MusicsOf("SagaMapMusic_", 96);
    data.restaurantMusics = MusicsOf("RestaurantMusic_", 120);
    data.upgradeClick = ClipOf("UpgradeClick", 0.12f);
    data.buttonClick = ClipOf("ButtonClick", 0.1f);
    data.levelBonus = ClipOf("LevelBonus", 1.2f);
    data.earnSoftCurrency = ClipOf("EarnSoftCurrency", 0.6f);
    data.woosh = ClipOf("Woosh", 0.4f);
    data.shortButtonClick = ClipOf("ShortButtonClick", 0.06f);
    data.popup = ClipOf("Popup", 0.35f);
    data.currencyParticle = ClipOf("CurrencyParticle", 0.15f);
    data.itemEarned = ClipOf("ItemEarned", 1.0f);
    data.orderAvailable = ClipOf("OrderAvailable", 0.5f);
    data.orderTicketCollected = ClipOf("OrderTicketCollected", 0.4f);
    // Three alternative stove sounds, the only effect here with more than one clip.
    data.cooking = {ClipOf("CookingSizzle", 2.5f), ClipOf("CookingBoil", 3.0f), ClipOf("CookingChop", 2.0f)};
    data.orderReady = ClipOf("OrderReady", 0.6f);
    data.eating = ClipOf("Eating", 1.5f);
    data.payment = ClipOf("Payment", 0.7f);
    data.angry = ClipOf("Angry", 0.9f);
    data.foodExpire = ClipOf("FoodExpire", 0.8f);
    data.matchTableAssign = ClipOf("MatchTableAssign", 0.7f);
    data.neutralTableAssign = ClipOf("NeutralTableAssign", 0.5f);
    data.getMoney = ClipOf("GetMoney", 0.6f);
    data.serveDish = ClipOf("ServeDish", 0.4f);
    data.serveFinalDish = ClipOf("ServeFinalDish", 0.8f);
    data.stageStarEarned = ClipOf("StageStarEarned", 0.9f);
    data.restaurantStarEarned = ClipOf("RestaurantStarEarned", 0.9f);
    data.starParticleCollected = ClipOf("StarParticleCollected", 0.3f);
    data.stageObjectiveStart = ClipOf("StageObjectiveStart", 1.1f);
    data.constraintTimeAlert = ClipOf("ConstraintTimeAlert", 0.25f);
    data.victory = ClipOf("Victory", 5.0f);
    data.defeat = ClipOf("Defeat", 4.0f);
    data.rushMusic = ClipOf("RushMusic", 24.0f);
    data.rushMode = ClipOf("RushMode", 1.4f);
    data.restaurantUnlocked = ClipOf("RestaurantUnlocked", 3.0f);
    data.upgradeBought = ClipOf("UpgradeBought", 0.8f);
    data.clientSelect = ClipOf("ClientSelect", 0.2f);
    data.setPenguinAction = ClipOf("SetPenguinAction", 0.2f);
    data.grabPlate = ClipOf("GrabPlate", 0.25f);
    data.newStagePoof = ClipOf("NewStagePoof", 0.7f);
}

void RegisterSource(const std::string& path, std::shared_ptr<Engine::AudioMixerGroup> group, bool music,
                    bool pooled) {
    // The builder runs later, at each instantiation, so it captures path and group by value; the
    // captured pointer also keeps the mixer group alive.
    Engine::Resources::RegisterPrefab(path, [path, group, music, pooled](Engine::Transform* parent) {
        Engine::GameObject* made = Engine::GameObject::Create(path, parent);
        auto* source = made->AddComponent<Engine::AudioSource>();
        // Only music starts by itself. Pooled sources loop as well but wait to be started, and the
        // two effects sources do neither.
        source->SetPlayOnAwake(music);
        source->SetLoop(music || pooled);
        source->SetOutputAudioMixerGroup(group);
        // GetLoopableAudioSource asks the pool for this component, so the pooled template has to
        // carry it.
        if (pooled)
            made->AddComponent<PoolableAudioSource>();
        return made;
    });
}

}  // namespace

void AudioTemplates::Register() {
    auto data = std::make_shared<AudioData>();
    BuildMixer(*data);
    BuildClips(*data);
    const auto& mixer = *data->mixer;
    // The group names must match those given to AddGroup in BuildMixer. Both music sources pass
    // music as true; only the last template is pooled.
    RegisterSource("SagaMapAudioSource", mixer.FindGroup("SagaMap"), true, false);
    RegisterSource("StageAudioSource", mixer.FindGroup("Stage"), true, false);
    RegisterSource("SoundEffectsAudioSource", mixer.FindGroup("SoundEffects"), false, false);
    RegisterSource("PositionalSoundEffectsAudioSource", mixer.FindGroup("SoundEffects"), false, false);
    RegisterSource("PoolableAudioSource", mixer.FindGroup("SoundEffects"), false, true);
    // Calling Register again replaces the asset, while holders of the earlier one keep it alive
    // through their own pointers.
    Asset() = std::move(data);
}

// Returns shared ownership of the stored asset, not a copy, so a change made through it is seen by
// all holders; null before Register.
std::shared_ptr<AudioData> AudioTemplates::LoadAudioData() {
    return Asset();
}
