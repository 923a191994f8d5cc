/*
 * Answers two name lookups on a buff's define and lists its fields for the field tables. One
 * lookup swaps dart names by wildcard rules, the other tests a tag by exact comparison. Both only
 * read the define's own lists, so neither depends on a running buff. The tables are separate from
 * the struct's declaration, so a member added there also needs an entry here to be part of them.
 */
#include "fight_core/buffs/buff_define.h"

#include <algorithm>

#include "base/record.h"
#include "common/text/string_extensions.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

// Walks the rules in list order and stops at the first match, so a broad pattern placed ahead of a
// narrower one hides it. The result points into `ReplaceDartItems` and is good only while the
// define lives and that list is unchanged.
const std::string* BuffDefine::GetReplaceDart(std::string_view oldDart) const {
    for (const BuffReplaceDartItem& item : ReplaceDartItems) {
        if (WildcardMatch(item.OldDart, oldDart)) {
            // The new name is handed out as written; nothing that a wildcard matched in the old
            // name is carried into it.
            return &item.NewDart;
        }
    }
    // Null means that no rule matched, which differs from a pointer to an empty `NewDart`.
    return nullptr;
}

// Asked of the define that holds the list, with the other buff's tag. Unlike the dart rules this
// is plain equality, so a wildcard in `ExcludeByTags` has no special meaning.
bool BuffDefine::CanExcludeBy(std::string_view tag) const {
    return std::ranges::find(ExcludeByTags, tag) != ExcludeByTags.end();
}

void BuffReplaceDartItem::DescribeFields(FieldTable<BuffReplaceDartItem>& fields) {
    WALLKEEP_FIELD(fields, OldDart);
    WALLKEEP_FIELD(fields, NewDart);
}

void BuffDefine::DescribeFields(FieldTable<BuffDefine>& fields) {
    // Brings in the inherited fields. The two report flags of `BuffDefine` are not listed, as they
    // are run-time state and not data.
    fields.Base<GameDefine>();
    WALLKEEP_FIELD(fields, Atlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, Position);
    WALLKEEP_FIELD(fields, SpecialName);
    WALLKEEP_FIELD(fields, Offset);
    WALLKEEP_FIELD(fields, EulerAngles);
    WALLKEEP_FIELD(fields, ShakeAttacked);
    WALLKEEP_FIELD(fields, ChangeColorAttacked);
    WALLKEEP_FIELD(fields, ShowExecuteHint);
    WALLKEEP_FIELD(fields, IsSingle);
    WALLKEEP_FIELD(fields, IsReplaceSameCategory);
    WALLKEEP_FIELD(fields, Category);
    WALLKEEP_FIELD(fields, ExcludeTag);
    WALLKEEP_FIELD(fields, ExcludeByTags);
    WALLKEEP_FIELD(fields, IgnoreExcludeTagRate);
    // Lengths of time share one pair of bounds in seconds. Counts and chances, such as
    // `IntervalTimes` and `FireRate`, are listed without any.
    WALLKEEP_FIELD(fields, Duration).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, MinDuration).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, Interval).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, IntervalTimes);
    WALLKEEP_FIELD(fields, RemoveOnDead);
    WALLKEEP_FIELD(fields, RemoveOnFireFinish);
    WALLKEEP_FIELD(fields, CharacterEffectMode);
    WALLKEEP_FIELD(fields, CharacterEffects);
    WALLKEEP_FIELD(fields, ChildBuffAddMode);
    WALLKEEP_FIELD(fields, ChildBuffs);
    WALLKEEP_FIELD(fields, Halos);
    WALLKEEP_FIELD(fields, FireMode);
    WALLKEEP_FIELD(fields, Skills);
    WALLKEEP_FIELD(fields, SkillSelectMode);
    // Paired with `Skills` by index: three skills with the weights 2 and 1 count as 2, 1 and 0.
    WALLKEEP_FIELD(fields, SkillSelectWeights);
    WALLKEEP_FIELD(fields, IgnoreFireResult);
    WALLKEEP_FIELD(fields, FireRate);
    WALLKEEP_FIELD(fields, MaxFireTimes);
    WALLKEEP_FIELD(fields, FireAccCount);
    WALLKEEP_FIELD(fields, FireAccResetTimeout).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, FireDelay).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, StandBeforeFire);
    WALLKEEP_FIELD(fields, ExcludedHitTargetsOnFire);
    WALLKEEP_FIELD(fields, IsSputteringFire);
    WALLKEEP_FIELD(fields, IsForceRangeFire);
    WALLKEEP_FIELD(fields, SkillCard);
    WALLKEEP_FIELD(fields, MatchSkills);
    WALLKEEP_FIELD(fields, ExcludeSkills);
    WALLKEEP_FIELD(fields, MatchSkillUsages);
    WALLKEEP_FIELD(fields, MatchSkillSpellTypes);
    WALLKEEP_FIELD(fields, MatchDarts);
    WALLKEEP_FIELD(fields, ExcludeDarts);
    WALLKEEP_FIELD(fields, MatchDartHitTimes);
    WALLKEEP_FIELD(fields, MatchDartOrder);
    WALLKEEP_FIELD(fields, MatchBuffs);
    WALLKEEP_FIELD(fields, MatchTargetType);
    WALLKEEP_FIELD(fields, Delta);
    // Decides how `Delta` is read: with a `Delta` of 0.2 and a base value of 50,
    // `Buff::EvaluateDelta` gives 10 when this is set and 0.2 when it is not.
    WALLKEEP_FIELD(fields, IsDeltaFactor);
    WALLKEEP_FIELD(fields, ExtraDelta);
    WALLKEEP_FIELD(fields, IsExtraDeltaFactor);
    WALLKEEP_FIELD(fields, Distance);
    WALLKEEP_FIELD(fields, DamageType);
    WALLKEEP_FIELD(fields, SpellType);
    WALLKEEP_FIELD(fields, BaseDamage);
    WALLKEEP_FIELD(fields, DamageFactors);
    WALLKEEP_FIELD(fields, CharacterSection);
    WALLKEEP_FIELD(fields, CharacterEffectName);
    WALLKEEP_FIELD(fields, Link);
    WALLKEEP_FIELD(fields, NormalSkill);
    WALLKEEP_FIELD(fields, ExtraBuffs);
    WALLKEEP_FIELD(fields, IsKeepCharacterEffect);
    WALLKEEP_FIELD(fields, FromCharacterType);
    WALLKEEP_FIELD(fields, ToCharacterType);
    WALLKEEP_FIELD(fields, ToCharacterEffectStyle);
    WALLKEEP_FIELD(fields, FloatParams);
    WALLKEEP_FIELD(fields, StringParams);
    // The order of this list is the precedence in `GetReplaceDart`.
    WALLKEEP_FIELD(fields, ReplaceDartItems);
    WALLKEEP_FIELD(fields, LayerBodyTemplates);
    WALLKEEP_FIELD(fields, BodyTemplate);
}

} // namespace Wallkeep::AppCore
