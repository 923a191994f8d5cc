// Whole runs on content in which every registered kind takes part. A new kind fails this test until
// it has a place in every_kind/. WALLKEEP_SEEDS asks for more runs, WALLKEEP_FIRST_SEED for others.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/type_name.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/ai/ai.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/controllers/single_fight_controller.h"
#include "fight_core/darts/dart.h"
#include "fight_core/definitions/curio_define.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/halos/halo.h"
#include "fight_core/skill_cards/skill_card_item.h"
#include "fight_core/skills/skill_kinds.h"
#include "roguelike/actor_drop/actor_drop.h"
#include "roguelike/ai/death_rush_monster_ai.h"
#include "roguelike/curio/active_trigger/active_trigger_base.h"
#include "roguelike/curio/curio.h"
#include "roguelike/curio/curio_manager.h"
#include "roguelike/curio/effect_executor/effect_executor_base.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/models/treasure_box.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/run/application.h"
#include "sample/app/run/local_player.h"
#include "sample/app/run/run_driver.h"
#include "sample/app/run/start_host.h"
#include "tests/sample/recorded_reads.h"
#include "tests/support/base/merge_json.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::Sample {
namespace {

using namespace AppCore;
using namespace DuruderuzOdov;
using testing::IsEmpty;

// The mode follows from the seed modulo 3, so twelve seeds play each mode four times.
constexpr int DefaultSeedCount = 12;
// 18000 steps; a run that gets there is failed as hanging, so the test itself comes to an end.
constexpr int MaxSteps = 10 * 60 * 30;
constexpr int MaxRefreshesPerOffer = 20;

// A variable that is set must begin with a number: std::stoi throws on an empty text or a word,
// and reads "40x" as 40.
int GetSetting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

/// The sample game's files, with those of every_kind/ merged into them. Each entry of
/// "event_cards.json" and "curios.json" stands for the several defines that it takes.
class EveryKindContent final : public IConfigLoader {
public:
    // Expands both files once, into _added, so that Load has only to merge. value() throws if
    // every_kind/ lacks either of them.
    EveryKindContent() {
        const Json cards = Json::Parse(_overlay.Load("event_cards.json").value());
        for (const auto& [kind, level] : cards.GetMembers()) {
            AddEventCard(kind, level);
        }
        const Json curios = Json::Parse(_overlay.Load("curios.json").value());
        for (const auto& [name, curio] : curios.GetMembers()) {
            AddCurio(name, curio.At("Trigger"), curio.At("Executor"));
        }
    }

    // Merges in a fixed order: the sample's file, the patch of the same name, then what the
    // constructor made. The sample decides which files exist: for one that it lacks, the result is
    // nullopt even if the others have it.
    std::optional<std::string> Load(std::string_view file) override {
        const std::optional<std::string> text = _sample.Load(file);
        if (!text) {
            return std::nullopt;
        }
        Json content = Json::Parse(*text);
        if (const auto patch = _overlay.Load(file)) {
            content = Merge(content, Json::Parse(*patch));
        }
        if (const auto added = _added.find(file); added != _added.end()) {
            content = Merge(content, added->second);
        }
        return content.ToString();
    }

private:
    void Add(const std::string& file, const std::string& name, const Json& value) {
        // A file's first entry starts from a default Json. Later ones are merged in, also below an
        // equal name, so that EveryEvent in DropSchemes.json gains a level with every event card.
        _added[file] = Merge(_added[file], Json::Object({{name, value}}));
    }

    // The kind doubles as the card's name and its EntityType, and its one level adds "_0". The
    // level is taken by value because it is completed here before it is stored.
    void AddEventCard(const std::string& kind, Json level) {
        const std::string levelName = kind + "_0";
        Add("SkillCardDefines.json", kind,
            Json::Object({{"EntityType", kind},
                          {"Type", "Event"},
                          {"MaxQuantity", 1},
                          {"Levels", Json::Array({levelName})}}));
        level.Set("SkillCard", kind);
        // A card without a text would be said.
        if (!level.Find("Introduction")) {
            level.Set("Introduction", kind);
        }
        Add("SkillCardLevelDefines.json", levelName, level);
        Add("DropSchemes.json", "EveryEvent", Json::Object({{levelName, 10}}));
        // Only the standard mode supports extra levels; the others log an error.
        if (kind != "StopAttackToEarnLevelEventCard") {
            // The test demands that Problems be empty, so a single logged error would fail it.
            Add("DropSchemes.json", "AnyModeEvents", Json::Object({{levelName, 10}}));
        }
    }

    // Names everything after the curio: Name gets NameTrigger, NameExecutor and the level Name_0.
    // It has one effect with one executor, and MissingKinds relies on that: it looks at the first
    // of each and would miss a second.
    void AddCurio(const std::string& name, const Json& trigger, const Json& executor) {
        const Json effect = Json::Object({{"ConditionTrigger", name + "Trigger"},
                                          {"EffectExecutors", Json::Array({name + "Executor"})},
                                          {"NotifyEffect", true}});
        Add("CurioActiveTriggerDefines.json", name + "Trigger", trigger);
        Add("CurioEffectExecutorDefines.json", name + "Executor", executor);
        Add("CurioDefines.json", name, Json::Object({{"Levels", Json::Array({name + "_0"})}}));
        Add("CurioLevelDefines.json", name + "_0",
            Json::Object({{"Curio", name}, {"CurioEffects", Json::Array({effect})}}));
        // Hands the curio to the player from the beginning, since SetUp loads this file into
        // _player.
        Add("Player.json", "Curios", Json::Object({{name, 0}}));
    }

    FolderConfigLoader _sample{WALLKEEP_GAME_CONTENT};
    FolderConfigLoader _overlay{EVERY_KIND_CONTENT};
    std::map<std::string, Json, std::less<>> _added;
};

// Answers every box name with the same box, worth one coin, so boxes need no content here.
class CoinBoxes final : public ITreasureBoxFactory {
public:
    std::unique_ptr<ITreasureBox> Create(std::string_view) override {
        return std::make_unique<Box>();
    }

private:
    struct Box final : ITreasureBox {
        void Open(ISinglePlayerGameLogic&, FightingPlayer& player) override {
            player.AddCoin(1, true);
        }
    };
};

/// The kinds that have yet to take part. A skill takes part when it fires, a drop when it is paid,
/// a card when it is applied, a trigger and its executor when their curio takes effect.
class MissingKinds {
public:
    // Holds bare class names, and enum members in the form "DartMotionMode.Undefined". Once the
    // constructor is done, names are only taken out, and taking out one that is gone does nothing.
    // TakeDraws steers by what is left.
    std::set<std::string> Names;

    MissingKinds() {
        ExpectSubclasses<Buff, Skill, Dart, Halo, AI, ActorDrop, EventCardBase, ActiveTriggerBase,
                         EffectExecutorBase>();
        ExpectMembers<SkillLongFireType>();
        ExpectMembers<DartMotionMode>();
        Names.erase(NameOf(DartMotionMode::Undefined));
    }

    // Has to be called before the player is added and the run starts, or the first actors would go
    // unseen. The handlers keep a pointer to this object, which must therefore outlive the run.
    void Watch(RunDriver& run) {
        run.GetFight().OnActorAdded += [this](auto&, Actor& actor) { Watch(actor); };
        run.GetFight().OnActorRemoved += [this](auto&, Actor& actor) { _actors.erase(&actor); };
        run.GetFight().OnDartAdded += [this](auto&, Dart& dart) {
            See(typeid(dart));
            Names.erase(NameOf(dart.GetDefine().MotionMode));
        };
        run.GetLogic().GetCardLotteryMachine().OnAfterApplyCard +=
            [this](auto&, ICard& card, auto&, auto&, bool) { See(typeid(card)); };
        run.GetLogic().GetCurioManager().OnNotifyCurioActive += [this](auto&, Curio& curio, bool) {
            const CurioEffect& effect = curio.GetLevelDefine().CurioEffects.at(0);
            SeeDefine(effect.ConditionTrigger);
            SeeDefine(effect.EffectExecutors.at(0));
        };
    }

private:
    template <class Enum>
    static std::string NameOf(Enum value) {
        return SimpleNameOf<Enum>() + "." + EnumName(value);
    }

    template <class Enum>
    void ExpectMembers() {
        for (const EnumInfo::Member& member : DescribeEnum(Enum{}).GetMembers()) {
            Names.insert(NameOf(static_cast<Enum>(member.Value)));
        }
    }

    template <class... Base>
    void ExpectSubclasses() {
        // Takes the types that can be created and derive from at least one of the bases. A new
        // class is thus expected as soon as it is registered, with no list to extend here.
        for (const auto& module : TypeRegistry::Instance().GetModules()) {
            for (const auto& type : module->GetTypes()) {
                if (type->CanCreate() && type->GetBase() && (type->Is<Base>() || ...)) {
                    Names.emplace(type->GetName());
                }
            }
        }
    }

    void See(const std::type_info& kind) {
        // typeid on a reference gives the object's real class, so a subclass does not count for
        // its base. A class unknown to the registry is passed over.
        if (const TypeInfo* type = TypeRegistry::Instance().Find(kind)) {
            Names.erase(std::string(type->GetName()));
        }
    }

    // Goes from a define's name to its kind. "AppCore.Buffs.Buff" becomes "Buff"; without a dot,
    // rfind gives npos, npos + 1 wraps to 0, and the whole name stays. An empty name is skipped.
    void SeeDefine(const std::string& name) {
        if (!name.empty()) {
            const std::string& type = DefineManager::Instance().GetDefine(name)->EntityType;
            Names.erase(type.substr(type.rfind('.') + 1));
        }
    }

    void Watch(Actor& actor) {
        // Buffs that the actor had before this subscription raise no event here, so they are
        // counted directly.
        for (const Buff* buff : actor.GetBuffs()) {
            See(typeid(*buff));
        }
        std::vector<Subscription>& watches = _actors[&actor];
        const auto seePart = [this](Actor&, auto& part) { See(typeid(part)); };
        watches.push_back(actor.OnBuffAdded.Subscribe(seePart));
        watches.push_back(actor.OnHaloAdded.Subscribe(seePart));
        watches.push_back(actor.OnBorn.Subscribe([this](Actor& born) {
            if (const AI* brain = born.GetAI()) {
                See(typeid(*brain));
            }
        }));
        watches.push_back(actor.OnSkillFire.Subscribe([this](Actor&, Skill& skill, BreakOutResult) {
            See(typeid(skill));
            // An exact match: the firing of a subclass of LongSkill counts for no
            // SkillLongFireType.
            if (typeid(skill) == typeid(LongSkill)) {
                Names.erase(NameOf(skill.GetDefine().LongFireType));
            }
        }));
        watches.push_back(actor.OnKilledBy.Subscribe(
            [this](Actor& victim, auto&, auto&) { SeeDefine(victim.GetDefine().ActorDrop); }));
    }

    // Keeps the subscriptions until the actor is removed. The pointer serves as a key and is not
    // followed.
    std::map<const Actor*, std::vector<Subscription>> _actors;
};

class EveryKindTest : public ProcessTest {
protected:
    // The order counts. The log is watched first, so that problems of the start are caught too;
    // the content is in place before the player is loaded from it; the types are registered before
    // MissingKinds lists them.
    void SetUp() override {
        _logWatch = Logger::Instance().OnWriteLog.Subscribe(
            [this](Logger&, LogType type, const DateTime&, const std::string& line) {
                if (type == LogType::Error || type == LogType::Warning) {
                    Problems.push_back(line);
                }
            });
        StartHost(std::make_shared<EveryKindContent>());
        RegisterGameTypes();
        TreasureBoxFactory::Instance().Factory = std::make_shared<CoinBoxes>();
        _app.emplace();
        _player.Load("Player.json");
        Missing.emplace();
    }

    // Plays one run to its end. The assertion inside leaves only this method, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Play(std::string_view mode, int seed) {
        using Runs = LogicDictionary<std::string, RunOptions>;
        // A copy, so that setting FightId leaves the loaded options as they were.
        RunOptions options =
            *ConfigManager::Instance().Get<Runs>("Runs.json", true)->TryGetValue(mode);
        options.FightId = seed;

        RunDriver run(*_app, _player, options);
        Missing->Watch(run);
        run.GetFight().OnActorAdded += [](ISingleFightController& fight, Actor& actor) {
            if (auto* rusher = dynamic_cast<DeathRushMonsterAI*>(actor.GetAI())) {
                rusher->Target = fight.GetCityWallActor();
            }
        };
        run.AddPlayer();
        run.Start();
        for (int steps = 0; !run.IsOver(); ++steps) {
            const int state = run.GetLogic().GetStateId();
            ASSERT_LT(steps, MaxSteps) << "The run hangs in state " << state;
            // Compares ids by size, so it relies on the states of play lying between these two.
            if (state >= GameLogicStateId::StartGameStateId &&
                state < GameLogicStateId::GameOverStateId) {
                TakeDraws(run);
            }
            run.Step();
        }
    }

    std::vector<std::string> Problems;
    std::optional<MissingKinds> Missing;

private:
    /// Refreshes each offer in search of a card that brings out a missing kind, or else takes any.
    void TakeDraws(RunDriver& run) {
        CardLotteryMachine& lottery = run.GetLogic().GetCardLotteryMachine();
        FightingPlayer& player = run.GetLogic().RequirePlayer();
        const auto isWanted = [&](const auto& prize) { return IsWanted(*prize, player); };
        PrizeList offer;
        while (lottery.GetRemainDraws() > 0) {
            lottery.Draw(offer, true);
            // Stops at a wanted prize, after 20 refreshes, or once nothing is missing. An empty
            // offer holds no wanted prize either, so it is refreshed as well.
            for (int i = 0; i < MaxRefreshesPerOffer && !Missing->Names.empty() &&
                            std::ranges::none_of(offer, isWanted);
                 ++i) {
                lottery.AddNormalRefreshCount(1);
                lottery.Refresh(player, offer, true, false);
            }
            if (!offer.empty()) {
                const auto wanted = std::ranges::find_if(offer, isWanted);
                lottery.ChooseCard(wanted != offer.end() ? *wanted : offer.at(run.Pick(offer)),
                                   player, offer);
            }
        }
    }

    /// Chance would hardly bring all five skills to level 1, and then to the levels 1 to 5.
    bool IsWanted(const Prize& prize, const FightingPlayer& player) const {
        // The two triggers go first, and in this order: base cards until the skills have stood at
        // the same level, then cards for the straight. After that a missing kind decides, by
        // EntityType, which for the cards of AddEventCard is the bare kind.
        const Models::SkillCardDefine& card = prize.card->GetSkillCardDefine();
        if (Missing->Names.contains("AllSkillsLevelIsSameTrigger")) {
            return card.IsBase;
        }
        if (Missing->Names.contains("SkillContinuousLevelTrigger")) {
            // The levels to reach. For IceShards, level 1 with an AdditionalCount of 1 makes 2,
            // below 3, and the card is wanted; level 2 makes 3, and it is not. at() throws for a
            // skill outside these five.
            const std::map<std::string, int> straight{
                {"Arrows", 5}, {"FirePot", 4}, {"IceShards", 3}, {"Spark", 2}, {"Stomp", 1}};
            if (card.Type == Models::SkillCardType::Event || card.IsBase) {
                return card.IsBase;
            }
            const auto item =
                player.GetPetHeroManager().GetSkillCardItem(prize.card->GetCardLevelDefine());
            return item &&
                   item->GetLevel() + prize.AdditionalCount < straight.at(card.BaseSkillCard);
        }
        return Missing->Names.contains(card.EntityType);
    }

    // Members are destroyed in reverse order: the app goes while this still listens, and Problems,
    // which the handler writes to, goes later.
    Subscription _logWatch;
    std::optional<Application> _app;
    LocalPlayer _player;
};

TEST_F(EveryKindTest, TakesPartInRunsThatLogNoErrorAndLeakNothing) {
    const char* const modes[] = {"standard", "deadman", "challenge"};
    const int firstSeed = GetSetting("WALLKEEP_FIRST_SEED", 0);
    const int seedCount = GetSetting("WALLKEEP_SEEDS", DefaultSeedCount);
    for (int seed = firstSeed; seed < firstSeed + seedCount; ++seed) {
        // Seed 7 gives 1, deadman. The cast keeps the index in range for a negative first seed: as
        // a 32-bit unsigned, -1 is 4294967295, which gives 0, standard.
        const char* mode = modes[static_cast<unsigned>(seed) % std::size(modes)];
        SCOPED_TRACE(testing::Message() << mode << ", seed " << seed);
        ASSERT_NO_FATAL_FAILURE(Play(mode, seed));
        // Comes before the check of Problems, so that a leak logged as an error or a warning fails
        // this seed.
        Application::DumpLeaks();
        ASSERT_THAT(Problems, IsEmpty());
        // Whatever still points into this run now points to freed memory.
        ObjectPool::Instance().ClearFreeObjects();
    }
    // Looked at after the last seed, since kinds may take part in different runs.
    for (const std::string& kind : Missing->Names) {
        ADD_FAILURE() << kind << " never took part.";
    }
}

// Every kind's reads of the characteristics are in the table that says how content is read.
TEST_F(EveryKindTest, ReadsTheCharacteristicsOnlyAsTheTableOfReadsSays) {
    const char* const modes[] = {"standard", "deadman", "challenge"};
    // The seeds are 0 to 11, whatever the environment says. A failed assertion leaves just the
    // lambda, so the comparison below still runs, on the reads made so far.
    const std::vector<CharacterRead> recorded = RecordReads([&] {
        for (int seed = 0; seed < DefaultSeedCount; ++seed) {
            ASSERT_NO_FATAL_FAILURE(Play(modes[seed % std::size(modes)], seed));
        }
    });
    EXPECT_THAT(CompareWithTable(recorded, ReadContentCharacterReads(), "every kind's runs"),
                IsEmpty())
        << "The fight reads characteristics that the table lacks.";
}

} // namespace
} // namespace Wallkeep::Sample
