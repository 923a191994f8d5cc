/*
 * Gives the dart tests an archer, three skills and helpers that launch darts, place wolves and
 * count frames. Launch writes the test's fields into a new define named Arrow, looks up the skill
 * and has the archer fire at a tracker. SetAttribute acts on that same archer, so a test can
 * change an attribute before the launch or while the dart flies.
 */
#pragma once

#include <string>
#include <string_view>

#include "common/defines/define_manager.h"
#include "fight_core/darts/dart_kinds.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/skills/skill_kinds.h"
#include "tests/fight_core/actors/actor_test.h"

namespace Wallkeep::AppCore {

/// An archer at the origin, whose darts take wolves of other unions as their targets.
class DartTest : public ActorTest {
protected:
    DartTest() {
        AddActors(R"({"Archer": {"Type": "Hero", "BaseCharacters": {"Blood": 100}}})");
        AddDefines<SkillDefine, ShortSkill>(R"({
            "Shot": {"UnionType": "NotSame", "TargetType": "Monster, Home",
                     "CharacterEffectName": "Bow"},
            "Seeker": {"UnionType": "NotSame", "TargetType": "Monster", "IsDartTrackTarget": true},
            "Burst": {"UnionType": "NotSame", "TargetType": "Monster", "FireRange": 3,
                      "FixedDamage": 10}})");
    }

    /// `fields` are the members of the dart's define.
    template <class Kind = ForwardDart>
    Dart& Launch(const std::string& fields, Vector3 start, TargetTracker* tracker,
                 std::string_view skill = "Shot") {
        // The fields are spliced between the braces as they stand, so the caller supplies the
        // commas between them.
        AddDefines<DartDefine, Kind>(R"({"Arrow": {)" + fields + "}}");
        const auto skillDefine = DefineManager::Instance().GetDefine<SkillDefine>(skill);
        return Require(GetFight().AddDart("Arrow", Archer(), skillDefine.get(), start, tracker, 1),
                       "The dart");
    }

    // A bare {} as the target would choose the overload above with a null tracker, so a target at
    // the origin is written Vector3::Zero.
    template <class Kind = ForwardDart>
    Dart& Launch(const std::string& fields, Vector3 start, Vector3 target) {
        return Launch<Kind>(fields, start, FixedTargetTracker::Create(target));
    }

    /// A new one, once the last is destroyed.
    Actor& Archer() {
        if (!_archer) {
            _archer = &Spawn("Archer");
        }
        return *_archer;
    }

    Actor& WolfAt(float x, float z) { return Spawn("Wolf", 1, {x, 0, z}); }

    void SetAttribute(Models::CharacterType type, float value) {
        Archer().GetCharacters().SetValueByName("Bow", type, value);
    }

    /// How many frames the dart lasts; `limit` if it outlasts them.
    int StepToEnd(const Dart& dart, int limit = 200) {
        // The check comes before the step: a dart that is already destroyed gives 0, and one that
        // ends in the next frame gives 1.
        int frames = 0;
        for (; frames < limit && !dart.IsDestroyed(); ++frames) {
            Step();
        }
        return frames;
    }

private:
    Handle<Actor> _archer;
};

// Reads the node that the fight moves; the dart's Transform can lag behind it.
inline Vector3 PositionOf(const Dart& dart) {
    return dart.GetNode().GetPosition();
}

} // namespace Wallkeep::AppCore
