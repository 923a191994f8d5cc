#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "roguelike/fwd.h"
#include "roguelike/models/pet_hero.h"

namespace Wallkeep::AppCore {
struct StickerDefine;
}

namespace Wallkeep::DuruderuzOdov {

/// The heroes of one run. It decides who learns a skill card, and answers for them all.
///
/// Hero 0, the main hero, is the pet of the hero slot with that of the weapon slot; the support
/// heroes are those of the equip slots. Hero i stands at born point i, hidden until it holds a
/// card.
class PetHeroManager {
public:
    using StickerList = std::vector<std::shared_ptr<const AppCore::StickerDefine>>;

    static constexpr int MAX_PET_HERO_COUNT = 5;

    /// For a hero that is made after construction, with its index.
    Event<PetHeroManager&, PetHero&, int> OnNotifyCreatePetHero;
    Event<PetHeroManager&> OnClearAllSkillCardsNotify;
    Event<PetHeroManager&, PetHero&, Actor&, const AppCore::DamageSource&> OnPetHeroKill;
    Event<PetHeroManager&, PetHero&, SkillCardItem&, const SkillCardLevelDefine&> OnPetLearnSkill;

    /// Adds the five actors, unborn. Throws when a slot has no pet, or content no actor for it.
    PetHeroManager(ISinglePlayerGameLogic& gameLogic, int losingStreak, const IPlayer& player,
                   float attackForce, StickerList teamStickerDefines);

    /// Places the heroes, gives them the player's build and has them born. Throws unless the game
    /// logic has a born point for each.
    void Init();
    /// Empties the list. The heroes stay valid for as long as the manager lives.
    void Clean();

    const std::vector<PetHero*>& GetPetHeroes() const { return _petHeroes; }
    /// The sum over the player's pet slots. Every hero fights with all of it.
    float GetTotalAttackForce() const { return _totalAttackForce; }

    /// The hero that was offered the card, even if it had no room. Null for an event card.
    PetHero* UseSkillCard(const SkillCardLevelDefine& levelDefine);
    /// Also hides the support heroes again, and empties everyone's magic.
    void ClearAllSkillCards();

    /// Null for an actor that is no hero.
    SkillCardItemManager* GetSkillCardItemManager(const Actor& actor) const;
    /// The item for that card's skill, or null.
    std::shared_ptr<SkillCardItem> GetSkillCardItem(const SkillCardLevelDefine& levelDefine) const;
    /// Whether someone holds that very level.
    bool CardIsAdded(const SkillCardLevelDefine& levelDefine) const;

    int GetAllPetsSkillCardItemCount() const;
    int GetAllPetsMaxSkillCardItemCount() const { return MAX_PET_HERO_COUNT; }
    /// The sum of all levels, despite the name.
    int GetAllPetsMaxSkillCardItemLevel() const;
    int GetMaxLevel() const;
    int GetAllSpellSkillsCount(AppCore::SpellType spellType) const;
    /// What the learnt cards add to the weight of the intensify pool.
    int GetAPoolWeightEffect(int weight) const;

    // The card holder whose level is higher than any other's; null for a tie at the top.
    PetHero* GetLevelMaxUniqueHero() const { return GetUniqueHero(0, 0); }
    PetHero* GetLevelMaxUniqueSupportHero(int exclusiveMinLevel) const;

    // For every hero.
    void AddBuff(std::string_view buffName);
    void AddEffect(const CharacterEffectData& effect);
    void AddEffects(std::span<const CharacterEffectData> effects);

private:
    PetHero& AddHeroPet();
    PetHero& AddEquipPet(int slotIndex);
    PetHero& Enlist(std::unique_ptr<PetHero> hero);
    void InitPetHeroData(PetHero& hero, int index);
    void ApplyBuild(const PetHero& hero) const;
    PetHero& InitLateHero(PetHero& hero);

    PetHero& UseNoramlSkillCard(const SkillCardLevelDefine& levelDefine,
                                const SkillCardDefine& card);
    PetHero& UseWeaponSkillCard(const SkillCardLevelDefine& levelDefine);
    PetHero& ChooseLearner(const SkillCardDefine& card);
    PetHero* GetUniqueHero(int startIndex, int minLevel) const;

    ISinglePlayerGameLogic& _gameLogic;
    const IPlayer& _player;
    const int _losingStreak;
    const float _totalAttackForce;
    const StickerList _teamStickerDefines;
    /// Never shrinks: cards and curios point at heroes, and `Clean` may come from a hero's event.
    std::vector<std::unique_ptr<PetHero>> _ownedHeroes;
    std::vector<PetHero*> _petHeroes;
    std::vector<Subscription> _relays;
    /// The cards whose `Skill` left a card without a hero, said once each.
    std::set<std::string, std::less<>> _saidMissingLearners;
};

} // namespace Wallkeep::DuruderuzOdov
