/*
 * Carries out the choice of a skill card. `Apply` is the common path: it teaches the hero, settles
 * the copy and the bonus levels, and then lets `DoApply` tell the lottery machine which kind of
 * card was chosen, so that the machine can move the tree on. Cards are rented from an object pool
 * and keep a plain pointer to the card pool they were made for.
 */
#include "roguelike/skill_card_lottery/skill_cards.h"

#include "common/pools/object_pool.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"

namespace Wallkeep::DuruderuzOdov {

void SkillCardBase::DoInit(const SkillCardLevelDefine& levelDefine, Pool& cardPool,
                           ISinglePlayerGameLogic& gameLogic) {
    const auto define = levelDefine.GetSkillCardDefine();
    InitCard(Require(define, "The card of a card level"), levelDefine, gameLogic,
             cardPool.GetLifetime());
    _cardPool = &cardPool;
    // A rented card may have been used before, so the hero of its last application has to go.
    _applyTargetPetHero = nullptr;
}

PetHero* SkillCardBase::GetApplyTargetPetHero() const {
    // The hero is a plain pointer, so it is only handed out while the game logic can still be
    // reached.
    return TryGetGameLogic() ? _applyTargetPetHero : nullptr;
}

void SkillCardBase::Apply(FightingPlayer& player, bool isExtraCard, const PrizeList&) {
    CardLotteryMachine& lottery = GetGameLogic().GetCardLotteryMachine();
    _applyTargetPetHero = player.GetPetHeroManager().UseSkillCard(GetCardLevelDefine());
    if (!isExtraCard) {
        // An extra application skips this, so the copy stays in the pool and can be offered again.
        _cardPool->Remove(*this);
        GrantBonusLevels();
    }
    DoApply(lottery.skillCardLotteryMachine, isExtraCard);
}

std::shared_ptr<SkillCardBase> BaseSkillCard::Create(const SkillCardLevelDefine& levelDefine,
                                                     Pool& cardPool,
                                                     ISinglePlayerGameLogic& gameLogic) {
    return Share(ObjectPool::Instance().Rent<BaseSkillCard>(levelDefine, cardPool, gameLogic));
}

// The flag is ignored: an extra base card reports to the machine too, while the two intensify
// kinds stay silent then.
void BaseSkillCard::DoApply(SkillCardLotteryMachine& lottery, bool) {
    lottery.DoAfterBaseSkillCardChosen(GetCardLevelDefine());
}

std::shared_ptr<SkillCardBase> IntensifyCard::Create(const SkillCardLevelDefine& levelDefine,
                                                     Pool& cardPool,
                                                     ISinglePlayerGameLogic& gameLogic) {
    return Share(ObjectPool::Instance().Rent<IntensifyCard>(levelDefine, cardPool, gameLogic));
}

void IntensifyCard::DoApply(SkillCardLotteryMachine& lottery, bool isExtraCard) {
    if (!isExtraCard) {
        lottery.DoAfterIntensifyCardChosen(GetCardLevelDefine());
    }
}

std::shared_ptr<SkillCardBase> CrashIntensifyCard::Create(const SkillCardLevelDefine& levelDefine,
                                                          Pool& cardPool,
                                                          ISinglePlayerGameLogic& gameLogic) {
    return Share(ObjectPool::Instance().Rent<CrashIntensifyCard>(levelDefine, cardPool, gameLogic));
}

void CrashIntensifyCard::DoApply(SkillCardLotteryMachine& lottery, bool isExtraCard) {
    if (!isExtraCard) {
        lottery.DoAfterCrashIntensifyCardChosen(GetCardLevelDefine());
    }
}

} // namespace Wallkeep::DuruderuzOdov
