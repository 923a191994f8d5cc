/*
 * Resolves the names that skill cards and their levels hold into definitions and text, and
 * registers their fields. Only names are stored; `DefineManager` and `Translator` are asked on
 * each call, so nothing here caches a result. The one value checked on its way in is a level's
 * `FloatParams`.
 */
#include "models/defines/skill_card_define.h"

#include <utility>

#include "base/record.h"
#include "common/defines/define_manager.h"
#include "common/text/translator.h"

namespace Wallkeep::Models {

std::shared_ptr<const SkillCardDefine> SkillCardDefine::GetBaseSkillCardDefine() const {
    return DefineManager::Instance().GetDefine<SkillCardDefine>(BaseSkillCard);
}

std::shared_ptr<const SkillCardDefine> SkillCardDefine::GetFrontSkillCardDefine() const {
    return DefineManager::Instance().GetDefine<SkillCardDefine>(FrontSkillCard);
}

std::string SkillCardDefine::GetUnlockDescription() const {
    // The member holds a translation key, so the text is made at the time of the call.
    return Translator::Instance().Translate(UnlockDescriptionKey);
}

std::shared_ptr<const SkillCardDefine> CustomSkillCardLevelDefine::GetSkillCardDefine() const {
    return DefineManager::Instance().GetDefine<SkillCardDefine>(SkillCard);
}

void SkillCardDefine::DescribeFields(FieldTable<SkillCardDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, QualitySpriteAtlas);
    WALLKEEP_FIELD(fields, QualityIcon);
    WALLKEEP_FIELD(fields, QualityBgIcon);
    WALLKEEP_FIELD(fields, BagBgIcon);
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, IsDefaultOwned);
    WALLKEEP_FIELD(fields, IsBase);
    WALLKEEP_FIELD(fields, IsDouble);
    WALLKEEP_FIELD(fields, QualityType);
    WALLKEEP_FIELD(fields, BaseSkillCard);
    WALLKEEP_FIELD(fields, FrontSkillCard);
    WALLKEEP_FIELD(fields, MaxQuantity);
    WALLKEEP_FIELD(fields, Skill);
    WALLKEEP_FIELD(fields, Levels);
    WALLKEEP_FIELD(fields, Mission);
    WALLKEEP_FIELD(fields, WeightFactor);
    WALLKEEP_FIELD(fields, APoolWeightFactor);
    WALLKEEP_FIELD(fields, Briefs);
    WALLKEEP_FIELD(fields, UnlockMission);
    // Added by hand because the name in the record, "UnlockDescription", differs from that of the
    // member, which holds a key.
    fields.Add("UnlockDescription", &SkillCardDefine::UnlockDescriptionKey);
}

void CustomSkillCardLevelDefine::SetFloatParams(std::vector<FloatParam> params) {
    // Runs before the move, so a refused list leaves the old `FloatParams` in place. A "Levels" of
    // -1 throws, while 0 passes.
    RefuseNegativeValues(params, {"Levels", "ExtraLevels"});
    FloatParams = std::move(params);
}

void CustomSkillCardLevelDefine::DescribeFields(FieldTable<CustomSkillCardLevelDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, SkillCard);
    WALLKEEP_FIELD(fields, Level);
    WALLKEEP_FIELD(fields, IsOverlayable);
    // Bound through the setter so that loaded parameters go through the check for negative level
    // counts.
    fields.Property<&CustomSkillCardLevelDefine::GetFloatParams,
                    &CustomSkillCardLevelDefine::SetFloatParams>("FloatParams");
    WALLKEEP_FIELD(fields, StringParams);
}

} // namespace Wallkeep::Models
