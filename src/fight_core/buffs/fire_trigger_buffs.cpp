#include <algorithm>
#include <cstdint>
#include <vector>

#include "fight_core/actors/actor.h"
#include "fight_core/actors/chance.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/buffs/character_changes.h"
#include "fight_core/buffs/city_wall_buff.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_code.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;

/// Fires each time that its carrier's blood crosses to one side of the delta of its full blood. The
/// first change on that side counts as a crossing.
class BloodThresholdFireBuff : public Buff {
protected:
    virtual bool IsOnFiringSide(float blood, float threshold) const = 0;

    void DoAdded() override {
        _isValid = true;
        Watch(GetCharacters().OnCharacterChanged,
              OnChangeOf(CharacterType::CurrentBlood,
                         Bind<&BloodThresholdFireBuff::BloodChanged>(this)));
    }

private:
    void BloodChanged(Characters& characters, float, float blood) {
        if (!IsOnFiringSide(blood, EvaluateDelta(characters.GetBlood()))) {
            _isValid = true;
        } else if (_isValid) {
            _isValid = false;
            Fire();
        }
    }

    /// Armed.
    bool _isValid = true;
};

class BloodLowerFireBuff final : public BloodThresholdFireBuff {
protected:
    bool IsOnFiringSide(float blood, float threshold) const override { return blood <= threshold; }
};

class BloodUpperFireBuff final : public BloodThresholdFireBuff {
protected:
    bool IsOnFiringSide(float blood, float threshold) const override { return blood > threshold; }
};

/// Adds up blood of the city wall, and fires once for each delta of the wall's full blood.
class CityWallBloodStepFireBuff : public CityWallBuff {
public:
    void DoInit(const BuffDefine& define, Transform* parent, Actor& actor,
                Actor* attacker) override {
        CityWallBuff::DoInit(define, parent, actor, attacker);
        _accBlood = 0.0f;
    }

protected:
    void Accumulate(float blood, const Characters& wall) {
        _accBlood += blood;
        const float step = EvaluateDelta(wall.GetBlood());
        // A step that takes nothing off, be it too small for a float, would never get to the end.
        while (IsHeld() && _accBlood >= step && _accBlood - step < _accBlood) {
            _accBlood -= step;
            Fire();
        }
    }

private:
    float _accBlood = 0.0f;
};

class CityWallBloodLossFireBuff final : public CityWallBloodStepFireBuff {
protected:
    void DoAttach(Actor& wall) override {
        Watch(wall.GetCharacters().OnCharacterChanged,
              OnChangeOf(CharacterType::CurrentBlood,
                         Bind<&CityWallBloodLossFireBuff::BloodChanged>(this)));
    }

private:
    void BloodChanged(Characters& wall, float oldBlood, float newBlood) {
        if (oldBlood > newBlood) {
            Accumulate(oldBlood - newBlood, wall);
        }
    }
};

class CityWallBloodRestoreFireBuff final : public CityWallBloodStepFireBuff {
protected:
    void DoAttach(Actor& wall) override {
        Watch(wall.OnTreatedBy, [this](Actor& healed, Actor&, float gain) {
            Accumulate(gain, healed.GetCharacters());
        });
    }
};

/// When a special skill's cool-down ends, it starts a series of free casts with the chance
/// `FireRate`. Each follows the cool-down of the one before. No other firing rule applies.
class ExtraFireBuff : public Buff {
protected:
    explicit ExtraFireBuff(int seriesLength) : _seriesLength(seriesLength) {}

    void DoAdded() override {
        _pendingSkills.clear();
        Watch(GetActor().OnSkillLeaveCd, Bind<&ExtraFireBuff::SkillLeaveCd>(this));
        Watch(GetActor().OnSkillRemoved,
              [this](Actor&, Skill& skill) { std::erase(_pendingSkills, skill.GetId()); });
    }

private:
    void SkillLeaveCd(Actor&, Skill& skill) {
        if (!skill.IsSpecial()) {
            return;
        }
        const std::int64_t id = skill.GetId();
        if (const auto pending = std::ranges::find(_pendingSkills, id);
            pending != _pendingSkills.end()) {
            _pendingSkills.erase(pending);
            if (std::ranges::count(_pendingSkills, id) > 0) {
                CastForFree(skill);
            }
        } else if (RollChance(GetDefine().FireRate)) {
            // Noted before the cast, within which a skill without a cool-down comes back here.
            _pendingSkills.insert(_pendingSkills.end(), _seriesLength, id);
            if (CastForFree(skill) != FightCode::Success) {
                std::erase(_pendingSkills, id);
            }
        }
    }

    int CastForFree(Skill& skill) const {
        GetCharacters().ResetFullMagic();
        return skill.Fire();
    }

    const int _seriesLength;
    /// A skill's id, once for each cool-down of its series that has yet to end.
    std::vector<std::int64_t> _pendingSkills;
};

class DualFireBuff final : public ExtraFireBuff {
public:
    DualFireBuff() : ExtraFireBuff(1) {}
};

class TripleFireBuff final : public ExtraFireBuff {
public:
    TripleFireBuff() : ExtraFireBuff(2) {}
};

} // namespace

void RegisterFireTriggerBuffs(TypeModule& types) {
    types.Add<BloodLowerFireBuff, Buff>("AppCore.Buffs.BloodLowerFireBuff");
    types.Add<BloodUpperFireBuff, Buff>("AppCore.Buffs.BloodUpperFireBuff");
    types.Add<CityWallBloodLossFireBuff, Buff>("AppCore.Buffs.CityWallBloodLossFireBuff");
    types.Add<CityWallBloodRestoreFireBuff, Buff>("AppCore.Buffs.CityWallBloodRestoreFireBuff");
    types.Add<DualFireBuff, Buff>("AppCore.Buffs.DualFireBuff");
    types.Add<TripleFireBuff, Buff>("AppCore.Buffs.TripleFireBuff");
}

} // namespace Wallkeep::AppCore
