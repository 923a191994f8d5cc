/*
 * Makes the heroes' actors and readies them for the fight in two steps. The constructor adds the
 * actors unborn, and `Init` then places each hero, applies the player's build, brings its attack
 * to the team's total, has it born, hides it and starts passing on its events. A hero made later
 * takes the same second step through `InitLateHero`, which also announces it. Two lists hold the
 * heroes: one owns them, the other is the working list that `Clean` empties.
 */
#include "roguelike/models/pet_hero_manager.h"

#include <utility>

#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/hero_weapon_manager.h"
#include "fight_core/definitions/player_build.h"
#include "models/fight_consts.h"
#include "models/player/player.h"
#include "platform/engine/transform.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/game_logic/union.h"
#include "roguelike/models/build_effects.h"
#include "roguelike/models/city_wall.h"

namespace Wallkeep::DuruderuzOdov {

using namespace AppCore;
using namespace Models;

namespace {

std::shared_ptr<const Pet> GetSlotPet(const IPlayer& player, int slotIndex) {
    const PetSlot* slot = player.GetPetSlots().TryGetValue(slotIndex);
    if (!slot) {
        throw KeyNotFoundException(Format("The player has no pet slot {0}.", slotIndex));
    }
    return player.GetPets().Get(slot->GetId());
}

/// Throws `InvalidDataException`, naming the pet and its field, when content lacks its actor.
void RequireActorDefine(const PetDefine& define) {
    if (!DefineManager::Instance().IsDefine<ActorDefine>(define.Actor)) {
        throw InvalidDataException(Format(
            "PetDefines.json: {0}.Actor: ClientActorDefines.json has no `{1}`{2}", define.Name,
            define.Actor,
            OfferNearest(define.Actor, DefineManager::Instance().GetDefineNames<ActorDefine>())));
    }
}

// May return null, for an actor definition without base characters. The check comes first so that
// a missing definition is reported with the pet and its field.
const CharactersData* GetBaseCharacters(const PetDefine& define) {
    RequireActorDefine(define);
    return Require(define.GetActorDefine(), "The pet's actor definition").BaseCharacters.get();
}

Actor& AddHeroActor(const PetDefine& define, std::shared_ptr<const CharactersData> baseCharacters) {
    RequireActorDefine(define);
    Actor* const actor = FightCoreHelper::GetFightController().AddActor(
        define.Actor, Union::Player, nullptr, {}, std::move(baseCharacters));
    // The definition is known to exist by now, so a null actor has another cause, which
    // `DescribeMissingActor` puts into words.
    if (!actor) {
        throw InvalidDataException(DescribeMissingActor(define, "The hero's actor"));
    }
    return *actor;
}

} // namespace

PetHeroManager::PetHeroManager(ISinglePlayerGameLogic& gameLogic, int losingStreak,
                               const IPlayer& player, float attackForce,
                               StickerList teamStickerDefines)
    : _gameLogic(gameLogic),
      _player(player),
      _losingStreak(losingStreak),
      _totalAttackForce(attackForce),
      _teamStickerDefines(std::move(teamStickerDefines)) {
    // The order fixes the indexes: the main hero must be first, since weapon cards go to the front
    // of the list, and the support heroes follow in the order of their slots.
    AddHeroPet();
    for (const int slotIndex : FightConsts::EquipPetSlotIndexes) {
        AddEquipPet(slotIndex);
    }
}

void PetHeroManager::Init() {
    for (int index = 0; index < std::ssize(_petHeroes); ++index) {
        InitPetHeroData(*_petHeroes[index], index);
    }
}

// The relays go first, so the heroes, which are still owned, no longer raise the manager's events.
void PetHeroManager::Clean() {
    _relays.clear();
    _petHeroes.clear();
}

// Both slots and both actor definitions are looked up before the actor is added, so a failure
// there leaves no stray actor in the fight.
PetHero& PetHeroManager::AddHeroPet() {
    const auto pet = GetSlotPet(_player, FightConsts::HeroPetSlotIndex);
    const auto define = RequirePetDefine(*pet);
    const auto weapon = GetSlotPet(_player, FightConsts::WeaponPetSlotIndex);
    const auto weaponDefine = RequirePetDefine(*weapon);

    const CharactersData* own = GetBaseCharacters(*define);
    // Merges the weapon's values into a copy, since the pet's own belong to its definition. A pet
    // without any starts from an empty set.
    const auto baseCharacters = std::make_shared<CharactersData>(own ? *own : CharactersData());
    baseCharacters->MergeFrom(GetBaseCharacters(*weaponDefine));

    Actor& actor = AddHeroActor(*define, baseCharacters);
    // Not every pair of hero and weapon needs a look of its own; without one the actor keeps its
    // template.
    if (const auto* look =
            HeroWeaponManager::Instance().GetItem(define->Name, weaponDefine->Name)) {
        actor.LoadTemplate(look->Template);
    }
    return Enlist(std::make_unique<PetHero>(pet, actor, weapon));
}

PetHero& PetHeroManager::AddEquipPet(int slotIndex) {
    const auto pet = GetSlotPet(_player, slotIndex);
    Actor& actor = AddHeroActor(*RequirePetDefine(*pet), nullptr);
    return Enlist(std::make_unique<PetHero>(pet, actor, nullptr));
}

// Each hero has its own allocation, so the plain pointers and references to it hold while both
// vectors grow.
PetHero& PetHeroManager::Enlist(std::unique_ptr<PetHero> hero) {
    return *_petHeroes.emplace_back(_ownedHeroes.emplace_back(std::move(hero)).get());
}

void PetHeroManager::InitPetHeroData(PetHero& hero, int index) {
    Actor& actor = hero.GetActor();
    // Looked up before the actor changes, so a missing born point fails with the hero still
    // untouched.
    const Transform& bornPoint =
        Require(At(_gameLogic.GetPetHeroBornPoints(), index).Get(), "The hero's born point");
    actor.GetNode().SetPosition(bornPoint.GetPosition());
    actor.GetNode().SetDirection(Vector3::Forward);

    ApplyBuild(hero);
    Characters& characters = actor.GetCharacters();
    // Evaluated so that `GetAttackForce` counts the build just applied. With a team total of 500
    // and 120 of its own, the hero gets an effect of 380; one above the total gets a negative
    // effect.
    characters.Evaluate();
    characters.AddEffect(CharacterType::AttackForce,
                         _totalAttackForce - characters.GetAttackForce(),
                         CharacterEffectStyle::Absolute);

    actor.Born();
    // The attack effect was added after the first evaluation, so the values are worked out again.
    actor.GetCharacters().Evaluate();
    // `Teach` shows the hero again with its first card.
    hero.SetVisible(false);

    _relays.push_back(hero.OnPetHeroKill.Subscribe(
        [this](PetHero& killer, Actor& target, const DamageSource& source) {
            OnPetHeroKill(*this, killer, target, source);
        }));
    _relays.push_back(hero.OnAddSkillCardItem.Subscribe(
        [this](PetHero& learner, SkillCardItem& item, const SkillCardLevelDefine& define) {
            OnPetLearnSkill(*this, learner, item, define);
        }));
}

// Gives the actor everything that the build grants: levels and stickers of its pets, stones, slot
// stickers, collected effects, help after a losing streak and the team's stickers. It must run
// before the attack is measured, or these would come on top of the team's total.
void PetHeroManager::ApplyBuild(const PetHero& hero) const {
    Actor& actor = hero.GetActor();
    const auto apply = [&](const auto& effects, const auto& buffs) {
        actor.GetCharacters().AddEffects(effects);
        actor.AddBuffs(buffs);
    };
    const auto applyPersonal = [&](const StickerDefine& sticker) {
        apply(sticker.PersonalCharacterEffects, sticker.PersonalBuffs);
    };

    // The weapon pet is null for a support hero and is passed over.
    for (const Pet* pet : {hero.GetWeaponPet(), &hero.GetPet()}) {
        if (pet) {
            AddPetLevelEffects(actor.GetCharacters(), *pet, _player);
            ForeachUnlockedSticker(*pet, applyPersonal);
        }
    }
    // The slot comes from the pet's definition, not from the hero's place in the list.
    const int slotIndex = RequirePetDefine(hero.GetPet())->SlotIndex;
    ForeachStoneSticker(_player, slotIndex, applyPersonal);
    ApplySlotStickers(actor, _player, slotIndex);
    AddCollectedEffects(actor.GetCharacters(), _player);
    ForeachLosingStreakAssist(_losingStreak, [&](const AssistDefine& assist) {
        apply(assist.CharacterEffects, assist.Buffs);
    });
    // Each hero takes the team part of these stickers; the personal part goes just to the hero
    // whose pet, stone or slot carries the sticker.
    for (const auto& sticker : _teamStickerDefines) {
        apply(sticker->TeamCharacterEffects, sticker->TeamBuffs);
    }
}

// Expects a hero that was just enlisted: its index is taken from the end of the list, so the third
// hero gets 2. Listeners hear of it once it is born.
PetHero& PetHeroManager::InitLateHero(PetHero& hero) {
    const int index = static_cast<int>(_petHeroes.size()) - 1;
    InitPetHeroData(hero, index);
    OnNotifyCreatePetHero(*this, hero, index);
    return hero;
}

void PetHeroManager::AddBuff(std::string_view buffName) {
    // A copy, since a buff may end the run.
    for (const PetHero* hero : std::vector(_petHeroes)) {
        // Asked anew for each hero, since an earlier buff may have destroyed the actor.
        if (Actor* actor = hero->TryGetActor()) {
            actor->AddBuff(buffName);
        }
    }
}

void PetHeroManager::AddEffect(const CharacterEffectData& effect) {
    AddEffects({&effect, 1});
}

void PetHeroManager::AddEffects(std::span<const CharacterEffectData> effects) {
    for (PetHero* hero : _petHeroes) {
        hero->AddEffects(effects);
    }
}

} // namespace Wallkeep::DuruderuzOdov
