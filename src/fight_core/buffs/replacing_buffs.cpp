#include <iterator>

#include "base/numerics.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/buffs/character_changes.h"
#include "fight_core/characters/characters.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {
namespace {

// What these kinds replace stays replaced when they go.

class ReplaceNormalSkillBuff final : public Buff {
protected:
    void DoAdded() override { GetActor().ReplaceNormalSkill(GetDefine().NormalSkill); }
};

/// Renames the dart of each matching skill that its carrier has or gets.
class ReplaceSkillDartBuff final : public Buff {
protected:
    void DoAdded() override {
        Watch(GetActor().OnSkillAdded, [this](Actor&, Skill& skill) { ReplaceDart(skill); });
        for (Skill* skill : GetActor().GetSkills()) {
            ReplaceDart(*skill);
        }
    }

private:
    void ReplaceDart(Skill& skill) const {
        if (!IsMatchSkill(skill)) {
            return;
        }
        if (const std::string* newDart = GetDefine().GetReplaceDart(skill.GetDart())) {
            skill.SetDart(*newDart);
        }
    }
};

class ReplaceBodyBuff final : public Buff {
protected:
    void DoAdded() override { GetActor().LoadTemplate(GetDefine().BodyTemplate); }
};

/// Cuts its carrier's blood into equal layers, one for each of `LayerBodyTemplates` from the top.
/// After a loss of blood the body shows the layer that is left.
class LayerBodyBuff final : public Buff {
protected:
    void DoAdded() override {
        _layerIndex = 0;
        Watch(GetCharacters().OnCharacterChanged,
              OnChangeOf(Models::CharacterType::CurrentBlood,
                         Bind<&LayerBodyBuff::BloodChanged>(this)));
    }

private:
    void BloodChanged(Characters& characters, float oldBlood, float newBlood) {
        const std::vector<std::string>& bodies = GetDefine().LayerBodyTemplates;
        if (newBlood >= oldBlood || bodies.empty() || characters.GetBlood() <= 0.0f) {
            return;
        }
        const int count = static_cast<int>(bodies.size());
        const float layerBlood = characters.GetBlood() / static_cast<float>(count);
        const int index = count - Clamp(CeilToInt(newBlood / layerBlood), 1, count);
        if (index != _layerIndex) {
            _layerIndex = index;
            GetActor().LoadTemplate(bodies[index]);
        }
    }

    int _layerIndex = 0;
};

} // namespace

void RegisterReplacingBuffs(TypeModule& types) {
    types.Add<ReplaceNormalSkillBuff, Buff>("AppCore.Buffs.ReplaceNormalSkillBuff");
    types.Add<ReplaceSkillDartBuff, Buff>("AppCore.Buffs.ReplaceSkillDartBuff");
    types.Add<ReplaceBodyBuff, Buff>("AppCore.Buffs.ReplaceBodyBuff");
    types.Add<LayerBodyBuff, Buff>("AppCore.Buffs.LayerBodyBuff");
}

} // namespace Wallkeep::AppCore
