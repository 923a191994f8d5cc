/*
 * Sets up the fight that the buff tests share and the helpers that act in it. The constructor
 * registers a card class, loads the defines of actors, skills, darts, halos, links and cards, and
 * then calls `Restart`, which puts the hero and the two wolves in place. `Give` and `GiveZapping`
 * go through `Define`, so a test writes just the JSON members that matter to it. Casts flow the
 * other way: `Restart` subscribes `NoteCast` to the hero and the first wolf, and it turns casts
 * made by buffs into texts for `TakeCasts`.
 */
#include "tests/fight_core/buffs/buff_test.h"

#include <algorithm>

#include "base/format.h"
#include "base/numerics.h"
#include "base/type_registry.h"
#include "common/defines/define_manager.h"
#include "common/defines/entity.h"
#include "fight_core/darts/dart.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/halos/halo.h"
#include "fight_core/links/link.h"
#include "fight_core/skills/skill.h"
#include "fight_core/skills/skill_target.h"

namespace Wallkeep::AppCore {
namespace {

// Puts the comma in only when `rest` has something, so optional fields never leave a trailing
// comma in the JSON.
std::string Join(std::string_view first, std::string_view rest) {
    return std::string(first) + (rest.empty() ? "" : ", ") + std::string(rest);
}

/// Stands for the run's event cards, which the fight core does not know: loading wants an event
/// card to name a class.
class LuckCard final : public Entity<LuckCard, Models::SkillCardDefine> {};

} // namespace

BuffTest::BuffTest() {
    // Comes before the defines are loaded, because the "Luck" card below names this class as its
    // `EntityType`.
    TypeRegistry::Instance()
        .AddModule("FightTests")
        .Add<LuckCard>("LuckCard")
        .With(EntityAttribute(false));
    AddActors(R"({
        "Hero": {"Type": "Hero", "Radius": 0.5, "LookRange": 30, "DiedTime": 60, "NormalSkill": "Punch",
                 "BaseCharacters": {"Blood": 1000, "Magic": 100, "AttackForce": 100, "BreakOut": 2,
                                    "WalkRate": 3}},
        "Wolf": {"Type": "Monster", "Radius": 0.5, "NormalSkill": "Punch",
                 "BaseCharacters": {"Blood": 1000, "AttackForce": 100, "WalkRate": 3}},
        "Bear": {"Type": "Elite", "Radius": 0.5, "DiedTime": 1, "BaseCharacters": {"Blood": 1000}},
        "Wall": {"Type": "Home", "BaseCharacters": {"Blood": 1000}}})");

    // The shared members end in a comma, so `fields` must hold at least one member. Later members
    // come from the caller, as in "Punch", which adds just its range.
    const auto addSkill = [this](const std::string& name, const std::string& fields) {
        AddDefines<SkillDefine>(R"({")" + name + R"(": {"EntityType": "AppCore.Skills.ShortSkill",
            "UnionType": "NotSame", "TargetType": "Hero, Monster, Elite, Home", "IgnoreMagic": true, )" +
                                fields + "}}");
    };
    // `MinTargetCount` of 0 lets these fire with nobody in reach, so a buff's trigger shows up as
    // a cast even when it hits no one.
    for (const char* name : {"Zap", "Zip", "Zop"}) {
        addSkill(name, R"("FireRange": 3, "MinTargetCount": 0, "DisabledDamage": true)");
    }
    addSkill("Reach", R"("FireRange": 11, "DisabledDamage": true)");
    // Differs from "Zap" only in leaving out `MinTargetCount`.
    addSkill("Picky", R"("FireRange": 3, "DisabledDamage": true)");
    addSkill("Punch", R"("FireRange": 50)");
    addSkill("Jab", R"("BaseDamage": 10, "SpellType": "Fire")");
    addSkill("Crit", R"("BaseDamage": 10, "IsAlwaysBreakOut": true)");
    addSkill("Smash", R"("IsUnifiedBreakOut": true, "IsAlwaysBreakOut": true)");
    addSkill("Tap", R"("IsUnifiedBreakOut": true)");
    // 5000 damage against the 1000 blood that the actors here have, so one hit kills.
    addSkill("Slay", R"("FireRange": 1, "BaseDamage": 5000)");
    addSkill("Nova", R"("MinTargetCount": 0, "CdTime": 0.33)");
    addSkill("WindUp", R"("FireRange": 50, "FrontTime": 1)");
    AddDefines<SkillDefine>(R"({"Bow": {
        "EntityType": "AppCore.Skills.LongSkill", "LongFireType": "ForwardDart", "Dart": "Arrow",
        "DartCount": 1, "DartPathLength": 20, "MinTargetCount": 0, "IgnoreMagic": true,
        "UnionType": "NotSame", "TargetType": "Monster", "BaseDamage": 5000}})");

    // The three darts differ only in `HitTimes`. The first entry spells out `std::pair` to fix the
    // element type, to which the bare braces after it convert.
    for (const auto& [name, hitTimes] : {std::pair("Arrow", "0"), {"Bolt", "3"}, {"Pin", "1"}}) {
        AddDefines<DartDefine>(R"({")" + std::string(name) + R"(": {
            "EntityType": "AppCore.Darts.ForwardDart", "MotionMode": "Line", "Speed": 10,
            "Radius": 0.2, "EnabledCheckHit": true, "HitCdTime": 60, "HitTimes": )" +
                               hitTimes + "}}");
    }
    AddDefines<HaloDefine, Halo>(R"({"Glow": {"Radius": 1, "FrameCount": 1}})");
    AddDefines<LinkDefine, Link>(R"({"Rope": {}, "Thread": {"Duration": 0.1}})");
    // "FirePlus" has "Fire" as its base card, while "Fire" and "Ice" are their own. "Stray" names
    // the base "Lost", for which no card is defined here.
    AddDefines<Models::SkillCardDefine>(R"({
        "Fire": {"Skill": "Jab", "BaseSkillCard": "Fire", "Levels": ["Fire0"]},
        "FirePlus": {"Skill": "Jab", "BaseSkillCard": "Fire", "Levels": ["Heat", "Stack"]},
        "Ice": {"Skill": "Nova", "BaseSkillCard": "Ice", "Levels": ["Ice0"]},
        "Luck": {"Type": "Event", "EntityType": "LuckCard"}, "Sword": {"Type": "Weapon"},
        "Stray": {"Skill": "Jab", "BaseSkillCard": "Lost", "Levels": ["Stray0"]}})");
    AddDefines<SkillCardLevelDefine>(R"({
        "Fire0": {"SkillCard": "Fire"}, "Ice0": {"SkillCard": "Ice"},
        "Heat": {"SkillCard": "FirePlus", "Buffs": ["Warm"],
                 "CharacterEffects": [{"Type": "BaseDefense", "Value": 5}]},
        "Stack": {"SkillCard": "FirePlus", "IsOverlayable": true,
                  "CharacterEffects": [{"Type": "BaseDefense", "Value": 1}]},
        "Luck0": {"SkillCard": "Luck"}, "Sword0": {"SkillCard": "Sword"},
        "Stray0": {"SkillCard": "Stray"}, "Lost0": {"SkillCard": "Lost"}})");
    Define("Warm", "Buff", R"("Duration": 1)");
    // Comes last, since spawning the three actors needs their defines.
    Restart();
}

void BuffTest::Restart() {
    // These subscriptions belong to actors of the fight that is about to be replaced, so they are
    // dropped before the new one starts.
    _castWatches.clear();
    StartFight();
    Hero = &Spawn("Hero", 0);
    Wolf = &Spawn("Wolf", 1, {0, 0, 10});
    FarWolf = &Spawn("Wolf", 1, {0, 0, 12});
    // The second wolf is not watched: what its buffs cast does not reach `TakeCasts`.
    _castWatches.push_back(Hero->OnSkillFire.Subscribe(Bind<&BuffTest::NoteCast>(this)));
    _castWatches.push_back(Wolf->OnSkillFire.Subscribe(Bind<&BuffTest::NoteCast>(this)));
    _casts.clear();
}

void BuffTest::Define(std::string_view name, std::string_view kind, std::string_view fields) {
    // Only the class name goes through `Format`. The object's braces are joined on afterwards, as
    // `Format` uses braces for its placeholders. "Warm" becomes {"Warm": {"EntityType":
    // "AppCore.Buffs.Buff", "Duration": 1}}.
    const std::string members = Join(Format(R"("EntityType": "AppCore.Buffs.{0}")", kind), fields);
    AddDefines<BuffDefine>(R"({")" + std::string(name) + R"(": {)" + members + "}}");
}

Handle<Buff> BuffTest::Give(Actor& carrier, std::string_view kind, std::string_view fields) {
    // The kind doubles as the name, so giving a kind again with other fields replaces its define.
    // The tables of cases in the tests rely on that.
    Define(kind, kind, fields);
    return carrier.AddBuff(kind, Hero);
}

Handle<Buff> BuffTest::GiveZapping(Actor& carrier, std::string_view kind, std::string_view fields) {
    return Give(carrier, kind, Join(R"("Skills": ["Zap"], "FireRate": 1)", fields));
}

Actor& BuffTest::BuildWall() {
    Actor& wall = Spawn("Wall", 0, {0, 0, -5});
    GetFight().SetCityWallActor(&wall);
    return wall;
}

Dart& BuffTest::Shoot(std::string_view dart, int order) {
    // Borrows the define of a skill with disabled damage, which is why the dart's hits take no
    // blood.
    const auto skill = DefineManager::Instance().GetDefine<SkillDefine>("Zap");
    return *GetFight().AddDart(dart, *Hero, skill.get(), {}, FixedTargetTracker::Create({0, 0, 20}),
                               order);
}

void BuffTest::Cast(Actor& caster, std::string_view skill, Actor& target) {
    const Handle<Skill> special = caster.AddSpecialSkill(skill);
    EXPECT_EQ(special->Fire(target), FightCode::Success) << skill;
    caster.RemoveSpecialSkill(special.Get());
}

float BuffTest::Hit(Actor& target, float damage, DamageSource source) {
    // Returns the blood actually lost, after shields and caps, not the damage asked for. The hero
    // is the attacker, so buffs on the hero that change damage count too.
    return target
        .Damage({.Attacker = Hero, .BaseDamage = damage, .CharacterSection = "Card"}, source)
        .BloodActual;
}

void BuffTest::NoteCast(Actor&, Skill& skill, BreakOutResult) {
    // Leaves out normal skills and those fired through `Cast`, so the texts tell of buffs alone.
    if (skill.GetUsage() != SkillUsage::Buff) {
        return;
    }
    std::vector<int> targets;
    for (const SkillTarget* target : skill.GetTargets()) {
        targets.push_back(RoundToInt(target->GetPosition().Z));
    }
    // Sorted, so that the text does not depend on the order in which the skill found its targets.
    std::ranges::sort(targets);
    std::string cast =
        Format("{0} at {1}", skill.GetDefine().Name, RoundToInt(skill.GetFirePosition().Z));
    cast += targets.empty() ? "" : " hits";
    for (const int z : targets) {
        cast += Format(" {0}", z);
    }
    _casts.push_back(cast);
}

} // namespace Wallkeep::AppCore
