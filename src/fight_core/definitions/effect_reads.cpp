#include "fight_core/definitions/effect_reads.h"

#include <span>
#include <typeinfo>

#include "base/enums.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "common/defines/content_filters.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/buffs/buff_define.h"
#include "fight_core/skills/skill_define.h"
#include "models/defines/skill_card_define.h"

namespace Wallkeep::AppCore {

using Models::CharacterType;

namespace {

constexpr std::string_view ConvertBuffClass = "AppCore.Buffs.CharacterEffectConvertBuff";
constexpr std::string_view ReplaceNormalSkillBuffClass = "AppCore.Buffs.ReplaceNormalSkillBuff";
/// The damage factors of the three elements are read alike; this one stands for them.
constexpr CharacterType ElementDamageFactor = CharacterType::FireDamageFactor;

/// Where the effect joins the values: "of the effect group 'Arrows' in the section Card".
std::string DescribePlace(std::string_view section, std::string_view name, EffectAdding adding) {
    std::string group;
    if (adding == EffectAdding::ForTargetSkills || adding == EffectAdding::ForTargetSkillGroups) {
        group = "of the effect groups of its target skills";
    } else if (!name.empty()) {
        group = Format("of the effect group '{0}'", ShownName{name});
    }
    if (section.empty()) {
        return group.empty() ? "outside any section and effect group"
                             : Format("{0}, outside any section", group);
    }
    return group.empty() ? Format("in the section {0}", section)
                         : Format("{0} in the section {1}", group, section);
}

/// Whether a card gives a skill without a `CharacterEffectName`, so that an effect given the group
/// of each target skill may have none.
bool HasCardSkillWithoutGroup() {
    DefineManager& defines = DefineManager::Instance();
    bool hasOne = false;
    defines.ForeachDefines<Models::SkillCardDefine>([&](const Models::SkillCardDefine& card) {
        if (!card.Skill.empty() && defines.IsDefineOf(card.Skill, typeid(SkillDefine))) {
            hasOne = defines.GetDefine<SkillDefine>(card.Skill)->CharacterEffectName.empty();
        }
        return !hasOne;
    });
    return hasOne;
}

} // namespace

ContentCharacterReads ReadContentCharacterReads() {
    DefineManager& defines = DefineManager::Instance();
    ContentCharacterReads reads;
    // A name that names no skill is said by the check of names, and the look-up stays quiet.
    const auto addNormalSkill = [&](std::string_view skillName) {
        if (!skillName.empty() && defines.IsDefineOf(skillName, typeid(SkillDefine))) {
            reads.NormalSkillGroups.insert(
                defines.GetDefine<SkillDefine>(skillName)->CharacterEffectName);
        }
    };
    defines.ForeachDefines<ActorDefine>([&](const ActorDefine& actor) {
        addNormalSkill(actor.NormalSkill);
        return true;
    });
    const std::string convertClass(ConvertBuffClass);
    const std::string replaceClass(ReplaceNormalSkillBuffClass);
    defines.ForeachDefines<BuffDefine>([&](const BuffDefine& buff) {
        if (ContentFilters::NamesClassOf(buff.EntityType, std::span(&replaceClass, 1))) {
            addNormalSkill(buff.NormalSkill);
        }
        if (ContentFilters::NamesClassOf(buff.EntityType, std::span(&convertClass, 1))) {
            reads.FirstGroupTypes.insert(buff.FromCharacterType);
        }
        return true;
    });
    // A normal skill without a group reads the plain values, which every effect group counts.
    reads.NormalSkillGroups.erase("");
    return reads;
}

std::string DescribeUnreadEffect(const Json& effect, EffectAdding adding) {
    using ContentFilters::ReadMember;
    const auto section = ReadMember<std::string>(effect, "Section");
    const auto name = ReadMember<std::string>(effect, "Name");
    CharacterReadSection readSection{};
    if (!effect.IsObject() || !CharacterReads::TryParseSection(section, readSection)) {
        return {};
    }
    const ContentCharacterReads content = ReadContentCharacterReads();
    // The executors that aim at skills give the effect their groups in place of its own, or none
    // for a skill without one, which every read in its section takes.
    const bool isAimed =
        adding == EffectAdding::ForTargetSkills || adding == EffectAdding::ForTargetSkillGroups;
    const bool mayHaveNoGroup =
        adding == EffectAdding::ForTargetSkills && HasCardSkillWithoutGroup();
    const std::string_view group = isAimed ? std::string_view() : std::string_view(name);
    const bool isAnyGroup = isAimed && !mayHaveNoGroup;
    const CharacterType type = adding == EffectAdding::AsElementDamageFactor
                                   ? ElementDamageFactor
                                   : ReadMember<CharacterType>(effect, "Type");
    if (CharacterReads::IsEffectRead(type, readSection, group, content, isAnyGroup)) {
        return {};
    }
    const std::string place = DescribePlace(section, name, adding);
    const std::string reads = CharacterReads::Describe(type, content);
    if (adding == EffectAdding::AsElementDamageFactor) {
        return Format(
            "this effect, on the damage factor of each target skill's element, {0}, "
            "changes nothing: the three damage factors are{1}.",
            place, std::string_view(reads).substr(EnumName(type).size() + 3));
    }
    return Format("this effect of {0}, {1}, changes nothing: {2}.", EnumName(type), place, reads);
}

} // namespace Wallkeep::AppCore
