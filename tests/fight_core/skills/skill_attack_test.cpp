/*
 * Checks what a hit does to its target: the damage, the roll for a break-out, the order of its
 * steps, the immunities and the forced moves. A test makes a skill from a few JSON fields, fires
 * it without darts, and then reads the wolf's blood, its position or the events raised. Two tests
 * also count random draws, so an added or dropped draw fails them even when the damage is right.
 */
#include "fight_core/buffs/marker_buffs.h"
#include "fight_core/skills/restrain_define.h"
#include "tests/fight_core/skills/skill_fixture.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;
using testing::ElementsAre;

using SkillAttackTest = SkillFixture;

TEST_F(SkillAttackTest, TheDefineDescribesTheDamage) {
    AddDefines<RestrainDefine>(R"({"Flame": {"DefenseFactors": {"Fur": 1.5}},
                                   "Frost": {"DefenseFactors": {"Scales": 3}}})");
    // Usage decides the base value: a Buff skill starts from BaseDamage, but a Normal one from the
    // hero's AttackForce of 7, so a factor of 2 gives 14 and not 20. Other rows work out as 10 * 2
    // + 1 = 21, 100 * 0.25 = 25 and, for a wolf whose factor name is Fur, 10 * 1.5 = 15. Frost
    // lists only Scales and Unknown is not defined, so both leave 10.
    const struct {
        std::string Fields;
        float Damage;
        SkillUsage Usage = SkillUsage::Buff;
    } cases[] = {
        {R"("BaseDamage": 10)", 10},
        {R"("BaseDamage": 10, "BaseDamageFactor": 2, "FixedDamage": 1)", 21},
        {R"("BaseDamage": 10, "BaseDamageFactor": 2)", 14, SkillUsage::Normal},
        {R"("DamageFactors": [{"Type": "Blood", "Value": 0.25}])", 25},
        {R"("BaseDamage": 10, "DamageType": "Magic", "Restrain": "Flame")", 15},
        {R"("BaseDamage": 10, "DamageType": "Magic", "Restrain": "Frost")", 10},
        {R"("BaseDamage": 10, "DamageType": "Magic", "Restrain": "Unknown")", 10},
        {R"("BaseDamage": 10, "IsAlwaysBreakOut": true)", 20},
        {R"("BaseDamage": 10, "IsAlwaysBreakOut": true, "DisabledBreakOut": true)", 10},
        {R"("BaseDamage": 10, "Treat": 4)", 6},
        {R"("BaseDamage": 10, "DisabledDamage": true)", 0},
        {R"("BaseDamage": 10, "ExcludeAttackTargetType": "Monster")", 0},
    };
    for (const auto& [fields, damage, usage] : cases) {
        // Each row gets a new wolf with full blood, so damage does not add up over the rows.
        Actor& wolf = SpawnWolf(0, 5);
        EXPECT_EQ(MakeSkill(fields, usage).Fire(wolf), FightCode::Success);
        // Treat heals the same wolf, so 10 - 4 leaves 6 missing. The rows with 0 damage must still
        // report Success.
        EXPECT_EQ(FullBlood - BloodOf(wolf), damage) << fields;
    }
}

TEST_F(SkillAttackTest, AUnifiedBreakOutIsRolledOnceForTheCast) {
    for (const float z : {3.0f, 4.0f, 5.0f}) {
        SpawnWolf(0, z);
    }
    Skill& separate = MakeSkill("");
    Skill& unified = MakeSkill(R"("IsUnifiedBreakOut": true)");
    // Each of the three wolves costs one draw for a miss. Separate rolls add one per wolf, 6 in
    // all, while the unified roll adds one for the cast, 4 in all.
    const int missDraws = 3;
    EXPECT_EQ(CountDraws([&] { separate.Fire(); }), missDraws + 3);
    EXPECT_EQ(CountDraws([&] { unified.Fire(); }), missDraws + 1);

    float announced = 0.0f;
    On(Hero->OnSkillFire, [&](Actor&, Skill&, BreakOutResult roll) { announced = roll.BreakOut; });
    MakeSkill(R"("IsUnifiedBreakOut": true, "IsAlwaysBreakOut": true)").Fire();
    // The unified roll is known when the fire is announced, and its value is the hero's BreakOut
    // of 2.
    EXPECT_EQ(announced, 2.0f);
}

TEST_F(SkillAttackTest, AHitBuffsThenHurtsThenHealsThenSputtersOnTheOthers) {
    AddDefines<BuffDefine, PullImmunityBuff>(R"({"Mark": {}})");
    DefineSkill("Splash", R"("BaseDamage": 3, "FireRange": 2)");
    Actor& wolf = SpawnWolf(0, 10);
    Actor& neighbour = SpawnWolf(1, 10);
    // One unit from the hero but about 10 from the victim. It must stay unhurt, which shows that
    // the range of 2 is measured from the victim.
    Actor& besideHero = SpawnWolf(1, 0);
    std::vector<std::string> steps;
    const auto record = [&](auto& event, const char* step) {
        On(event, [&steps, step](auto&&...) { steps.push_back(step); });
    };
    record(wolf.OnSkillAttackedBy, "begin");
    record(wolf.OnBuffAdded, "buff");
    record(wolf.OnSkillDamagedBy, "damage");
    record(wolf.OnSkillTreatedBy, "heal");
    record(neighbour.OnSkillDamagedBy, "sputter");
    record(wolf.OnSkillAttackedFinishBy, "finish");

    MakeSkill(R"("BaseDamage": 10, "Treat": 1, "Buffs": ["Mark"], "SputteringSkill": "Splash")")
        .Fire(wolf);

    EXPECT_THAT(steps, ElementsAre("begin", "buff", "damage", "heal", "sputter", "finish"));
    EXPECT_EQ(BloodOf(besideHero), FullBlood);
}

TEST_F(SkillAttackTest, AVictimThatIsDestroyedStillSputtersButIsNotHealed) {
    DefineSkill("Splash", R"("BaseDamage": 3, "FireRange": 2)");
    Actor& wolf = SpawnWolf(0, 10);
    Actor& neighbour = SpawnWolf(1, 10);
    On(Hero->OnSkillTreat, [](auto&&...) { ADD_FAILURE() << "healed"; });

    // 500 is far more than the wolf's 100 blood, so it is destroyed in the middle of the hit.
    // Splash must still find the neighbour one unit away and take 3 from it.
    MakeSkill(R"("BaseDamage": 500, "Treat": 1, "SputteringSkill": "Splash")").Fire(wolf);

    EXPECT_TRUE(wolf.IsDestroyed());
    // Handlers attached to the wolf's end must be gone once it is destroyed.
    EXPECT_FALSE(wolf.OnDestroy.HasHandlers());
    EXPECT_EQ(BloodOf(neighbour), 97.0f);
}

TEST_F(SkillAttackTest, EachImmunityWardsOffItsOwnPartOfAHit) {
    AddDefines<BuffDefine, MagicImmunityBuff>(R"({"NoMagic": {}})");
    AddDefines<BuffDefine, PhysicalImmunityBuff>(R"({"NoPhysical": {}})");
    AddDefines<BuffDefine, JackupImmunityBuff>(R"({"NoJackup": {}})");
    AddDefines<BuffDefine, FallbackImmunityBuff>(R"({"NoFallback": {}})");
    AddDefines<BuffDefine, PullImmunityBuff>(R"({"NoPull": {}})");
    const std::string jackup = R"("Jackup": true, "JackupHeight": 2, "JackupTime": 1)";
    const std::string fallback = R"("Fallback": true, "FallbackDistance": 2, "FallbackTime": 1)";
    const std::string pull = R"("Pull": true, "PullDistance": 2, "PullTime": 1)";
    const std::string magicPull = pull + R"(, "DamageType": "Magic")";

    // Each row has one immunity that must stop the move and one that must not. The damage type
    // counts as well: a pull is physical unless the define says Magic, so NoPhysical stops the
    // plain pull and NoMagic the magic one.
    const struct {
        std::string Fields;
        std::string Immunity;
        std::string OtherImmunity;
    } cases[] = {
        {jackup, "NoJackup", "NoPull"},       {fallback, "NoFallback", "NoJackup"},
        {pull, "NoPull", "NoFallback"},       {pull, "NoPhysical", "NoMagic"},
        {magicPull, "NoMagic", "NoPhysical"},
    };
    const auto isMoved = [this](const std::string& fields, const std::string& buff) {
        Actor& wolf = SpawnWolf(0, 5);
        wolf.AddBuff(buff);
        MakeSkill(fields).Fire(wolf);
        // Read straight after Fire, without a step, so the move has to begin within the hit
        // itself. A jackup shows in the height, which this comparison covers too.
        return wolf.GetNode().GetPosition() != Vector3(0, 0, 5);
    };
    for (const auto& [fields, immunity, otherImmunity] : cases) {
        EXPECT_FALSE(isMoved(fields, immunity)) << immunity;
        EXPECT_TRUE(isMoved(fields, otherImmunity)) << fields;
    }
}

TEST_F(SkillAttackTest, KnocksBackFromAndPullsTowardsTheFirePosition) {
    // The boosts act as factors on the define: 2 * (1 + 0.5) = 3 for the fallback and 2 * (1 + 1)
    // = 4 for the pull.
    Boost(CharacterType::FallbackDistance, 0.5f);
    Boost(CharacterType::PullDistance, 1.0f);
    const std::string fallback = R"("Fallback": true, "FallbackDistance": 2)";
    const std::string pull = R"("Pull": true, "PullDistance": 2)";
    // The height of 7 in the fire positions has no effect on the move. A pull from 9 away covers
    // its full 4 units, but from 1 away it stops at the fire position instead of passing it.
    const struct {
        std::string Fields;
        Vector3 FirePosition;
        Vector3 End;
    } cases[] = {
        {fallback, {-1, 7, 5}, {3, 0, 5}},
        {fallback, {0, 7, 5}, {0, 0, 8}}, // along the owner's facing
        {pull, {-9, 7, 5}, {-4, 0, 5}},
        {pull, {-1, 7, 5}, {-1, 0, 5}},
    };
    for (const auto& [fields, firePosition, end] : cases) {
        Actor& wolf = SpawnWolf(0, 5);
        MakeSkill(fields).Fire(wolf, firePosition);
        Step(20);
        EXPECT_LT(Vector3::Distance(wolf.GetNode().GetPosition(), end), 0.001f)
            << fields << " ends at " << wolf.GetNode().GetPosition().ToString();
    }

    Actor& wolf = SpawnWolf(0, 5);
    Skill& random = MakeSkill(fallback + R"(, "RandomFallback": true, "DisabledDamage": true)");
    EXPECT_EQ(CountDraws([&] { random.Fire(wolf); }), 3);
    // The direction is random, so only its length on the ground can be checked.
    EXPECT_NEAR(wolf.GetFallbackController().Direction.XZ().Magnitude(), 1.0f, 1e-5f);
}

} // namespace
} // namespace Wallkeep::AppCore
