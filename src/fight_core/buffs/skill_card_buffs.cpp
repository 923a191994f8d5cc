#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/game_logic.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/skill_cards/skill_card_item_manager.h"

namespace Wallkeep::AppCore {
namespace {

/// Listens to its carrier's cards. An actor that is no hero of the run has none, and levels that
/// were taken before the buff came do not count.
class SkillCardItemBuff : public Buff {
protected:
    virtual void DoItemAdded(const SkillCardItem&) {}
    virtual void DoItemLevelAdded(const SkillCardItem&) {}

    void DoAdded() override {
        IGameLogic* logic = GetFightController().GameLogic;
        SkillCardItemManager* cards = logic ? logic->GetSkillCardItemManager(GetActor()) : nullptr;
        if (!cards) {
            return;
        }
        Watch(cards->OnItemAdded, [this](auto&, SkillCardItem& item, auto&) { DoItemAdded(item); });
        Watch(cards->OnItemLevelAdded,
              [this](auto&, SkillCardItem& item, auto&) { DoItemLevelAdded(item); });
    }
};

/// Applies its effects until a card rises above the level `Delta`.
class SkillCardItemLevelLowerApplyEffectBuff final : public SkillCardItemBuff {
protected:
    void DoAdded() override {
        AddEffects();
        SkillCardItemBuff::DoAdded();
    }

    void DoItemLevelAdded(const SkillCardItem& item) override {
        if (static_cast<float>(item.GetLevel()) > GetDefine().Delta) {
            ClearEffects();
        }
    }

    void DoRemoved() override { ClearEffects(); }
};

/// Applies its effects once a card reaches the level `Delta`.
class SkillCardItemLevelUpperApplyEffectBuff final : public SkillCardItemBuff {
protected:
    void DoItemLevelAdded(const SkillCardItem& item) override {
        if (static_cast<float>(item.GetLevel()) >= GetDefine().Delta) {
            AddEffects();
        }
    }

    void DoRemoved() override { ClearEffects(); }
};

class StudySkillCardFireBuff final : public SkillCardItemBuff {
protected:
    void DoItemAdded(const SkillCardItem&) override { Fire(); }
};

class UpLevelSkillCardFireBuff final : public SkillCardItemBuff {
protected:
    void DoItemLevelAdded(const SkillCardItem&) override { Fire(); }
};

/// Loses its effects for good when its carrier takes a normal card.
class NoSkillCardApplyEffectBuff final : public Buff {
protected:
    bool WatchesSkillCards() const override { return true; }

    void DoNotifyApplySkillCard(const SkillCardLevelDefine& levelDefine) override {
        if (levelDefine.GetSkillCardDefine()->Type == Models::SkillCardType::Normal) {
            ClearEffects();
        }
    }
};

} // namespace

void RegisterSkillCardBuffs(TypeModule& types) {
    types.Add<SkillCardItemLevelLowerApplyEffectBuff, Buff>(
        "AppCore.Buffs.SkillCardItemLevelLowerApplyEffectBuff");
    types.Add<SkillCardItemLevelUpperApplyEffectBuff, Buff>(
        "AppCore.Buffs.SkillCardItemLevelUpperApplyEffectBuff");
    types.Add<StudySkillCardFireBuff, Buff>("AppCore.Buffs.StudySkillCardFireBuff");
    types.Add<UpLevelSkillCardFireBuff, Buff>("AppCore.Buffs.UpLevelSkillCardFireBuff");
    types.Add<NoSkillCardApplyEffectBuff, Buff>("AppCore.Buffs.NoSkillCardApplyEffectBuff");
}

} // namespace Wallkeep::AppCore
