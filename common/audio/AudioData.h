/*
 * Holds the sound asset as plain public fields that a builder fills, and hands them to readers
 * through const accessors. AudioTemplates writes the mixer and both snapshots first, then the
 * clips, and only then shares the finished object. Readers see the same clips because the pointers
 * are shared, not the audio copied. Nothing here checks that a field was filled, so a reader has
 * to expect null pointers and empty vectors.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"

/// The game's sound asset: the mixer and its two music snapshots, the music of each map and every
/// effect clip. Its values are authored template data; a clip left empty plays nothing.
class AudioData {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    // The asset shares ownership, so the mixer lives at least as long as the asset does.
    std::shared_ptr<Engine::AudioMixer> mixer;
    // Both snapshots have to come from the mixer above, as BuildMixer does with AddSnapshot. This
    // one holds SagaMapMusicLevel at 0 and StageMusicLevel at -80.
    std::shared_ptr<Engine::AudioMixerSnapshot> sagaMapSnapshot;
    // The reverse of the saga map's: SagaMapMusicLevel at -80 and StageMusicLevel at 0.
    std::shared_ptr<Engine::AudioMixerSnapshot> stageSnapshot;
    /// Indexed by MapVisualId value.
    std::vector<Clip> sagaMapMusics;
    /// Indexed by MapVisualId value.
    std::vector<Clip> restaurantMusics;
    // A single clip is null until the builder assigns it.
    Clip upgradeClick;
    Clip buttonClick;
    Clip levelBonus;
    Clip earnSoftCurrency;
    Clip woosh;
    Clip shortButtonClick;
    Clip popup;
    Clip currencyParticle;
    Clip itemEarned;
    Clip orderAvailable;
    Clip orderTicketCollected;
    /// Looping sounds of a dish on the stove.
    std::vector<Clip> cooking;
    Clip orderReady;
    Clip eating;
    Clip payment;
    Clip angry;
    Clip foodExpire;
    Clip matchTableAssign;
    Clip neutralTableAssign;
    Clip getMoney;
    Clip serveDish;
    Clip serveFinalDish;
    Clip stageStarEarned;
    Clip restaurantStarEarned;
    Clip starParticleCollected;
    Clip stageObjectiveStart;
    Clip constraintTimeAlert;
    Clip victory;
    Clip defeat;
    // The long one of the rush pair: AudioTemplates gives it length 24, against 1.4 for rushMode.
    Clip rushMusic;
    Clip rushMode;
    Clip restaurantUnlocked;
    Clip upgradeBought;
    Clip clientSelect;
    Clip setPenguinAction;
    Clip grabPlate;
    Clip newStagePoof;

    // The accessors return references into this object, which dangle once it is destroyed. Copy
    // the shared pointer to keep a mixer or clip longer than the asset.
    const std::shared_ptr<Engine::AudioMixer>& Mixer() const { return mixer; }
    const std::shared_ptr<Engine::AudioMixerSnapshot>& SagaMapSnapshot() const { return sagaMapSnapshot; }
    const std::shared_ptr<Engine::AudioMixerSnapshot>& StageSnapshot() const { return stageSnapshot; }
    // Indexing is unchecked with operator[]. AudioTemplates supplies six entries for both music
    // vectors, so its valid indexes are 0 to 5.
    const std::vector<Clip>& SagaMapMusics() const { return sagaMapMusics; }
    const std::vector<Clip>& RestaurantMusics() const { return restaurantMusics; }
    const Clip& UpgradeClick() const { return upgradeClick; }
    const Clip& ButtonClick() const { return buttonClick; }
    const Clip& LevelBonus() const { return levelBonus; }
    const Clip& EarnSoftCurrency() const { return earnSoftCurrency; }
    const Clip& Woosh() const { return woosh; }
    const Clip& ShortButtonClick() const { return shortButtonClick; }
    const Clip& Popup() const { return popup; }
    const Clip& CurrencyParticle() const { return currencyParticle; }
    const Clip& ItemEarned() const { return itemEarned; }
    const Clip& OrderAvailable() const { return orderAvailable; }
    const Clip& OrderTicketCollected() const { return orderTicketCollected; }
    // With the three clips AudioTemplates supplies, a pick has to fall within 0 to 2; an asset
    // that was not filled gives an empty vector.
    const std::vector<Clip>& Cooking() const { return cooking; }
    const Clip& OrderReady() const { return orderReady; }
    const Clip& Eating() const { return eating; }
    const Clip& Payment() const { return payment; }
    const Clip& Angry() const { return angry; }
    const Clip& FoodExpire() const { return foodExpire; }
    const Clip& MatchTableAssign() const { return matchTableAssign; }
    const Clip& NeutralTableAssign() const { return neutralTableAssign; }
    const Clip& GetMoney() const { return getMoney; }
    const Clip& ServeDish() const { return serveDish; }
    const Clip& ServeFinalDish() const { return serveFinalDish; }
    const Clip& StageStarEarned() const { return stageStarEarned; }
    const Clip& RestaurantStarEarned() const { return restaurantStarEarned; }
    const Clip& StarParticleCollected() const { return starParticleCollected; }
    const Clip& StageObjectiveStart() const { return stageObjectiveStart; }
    const Clip& ConstraintTimeAlert() const { return constraintTimeAlert; }
    const Clip& Victory() const { return victory; }
    const Clip& Defeat() const { return defeat; }
    const Clip& RushMusic() const { return rushMusic; }
    const Clip& RushMode() const { return rushMode; }
    const Clip& RestaurantUnlocked() const { return restaurantUnlocked; }
    const Clip& UpgradeBought() const { return upgradeBought; }
    const Clip& ClientSelect() const { return clientSelect; }
    const Clip& SetPenguinAction() const { return setPenguinAction; }
    const Clip& GrabPlate() const { return grabPlate; }
    const Clip& NewStagePoof() const { return newStagePoof; }
};
