/*
 * Lets curio tests write card offers as short strings and read back what happened as one short
 * string. The constructor registers a probe executor and the basic triggers, skills and cards. A
 * test then adds its own defines and curios, calls Begin to create and start the run, and drives
 * the lottery with Move. The probe and the progress handlers append to one process-wide journal,
 * which TakeJournal reads and empties. Defines and curios have to be in place before the run is
 * created, because the curios are made from them at that point.
 */
#include "tests/roguelike/curio/curio_fixture.h"

#include <algorithm>
#include <utility>

#include "base/process_state.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/skills/skill_define.h"
#include "roguelike/curio/effect_executor/effect_executor_base.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

struct Journal {
    std::string Text;
};

// Puts one space between entries and none in front, so a probe run followed by progress 2 reads
// "fire() 2".
void Note(const std::string& entry) {
    std::string& text = ProcessWide<Journal>::Get().Text;
    text += (text.empty() ? "" : " ") + entry;
}

class ProbeExecutor final : public EffectExecutorBase {
    void DoExecute(PetHeroSpan, CardLevelSpan levels) override {
        std::string targets;
        // Keeps the order of the span. Targets Base1 and Plus2 give "fire(Base1,Plus2)", and no
        // target gives "fire()".
        for (const SkillCardLevelDefine* const level : levels) {
            targets += (targets.empty() ? "" : ",") + level->SkillCard;
        }
        Note("fire(" + targets + ")");
    }
};

/// Teaches its level as a skill card would, and belongs to no pool.
class LooseCard final : public ICard {
public:
    // The name is the card's, without the level suffix: "Gold1" loads the level define "Gold1_0",
    // and the card define is then reached through it.
    explicit LooseCard(std::string_view name)
        : _level(DefineManager::Instance().GetDefine<SkillCardLevelDefine>(Format("{0}_0", name))),
          _card(Require(_level, name).GetSkillCardDefine()) {}

    std::int64_t GetId() const override { return 0; }
    std::string GetIntroduction() const override { return {}; }
    bool GetAutoAddBaseSkillCard() const override { return false; }
    const SkillCardLevelDefine& GetCardLevelDefine() const override { return *_level; }
    const SkillCardDefine& GetSkillCardDefine() const override { return *_card; }
    PetHero* GetApplyTargetPetHero() const override { return _hero; }

    void Apply(FightingPlayer& player, bool, const PrizeList&) override {
        _hero = player.GetPetHeroManager().UseSkillCard(*_level);
    }

private:
    // Must stay declared above _card: members are initialised in declaration order, and _card is
    // read through _level.
    const std::shared_ptr<const SkillCardLevelDefine> _level;
    const std::shared_ptr<const SkillCardDefine> _card;
    // Null until Apply has taught the card. The hero is not owned here.
    PetHero* _hero = nullptr;
};

PrizeList ParseOffer(std::string_view text) {
    PrizeList offer;
    for (const std::string_view entry : Split(text, '/')) {
        // Without a star, find gives npos and substr takes the whole entry. "Base1/Plus2**"
        // becomes Base1 with AdditionalCount 0 and Plus2 with 2.
        const auto card = std::make_shared<LooseCard>(entry.substr(0, entry.find('*')));
        offer.push_back(std::make_shared<Prize>(card));
        offer.back()->AdditionalCount = static_cast<int>(std::ranges::count(entry, '*'));
    }
    return offer;
}

// `fields` holds bare JSON members without outer braces, and the comma before them is written only
// when there are some. The doubled braces are Format's escapes, so "Probe" and "ProbeExecutor"
// give {"Probe": {"EntityType": "ProbeExecutor"}}.
std::string WriteDefine(std::string_view name, std::string_view kind, std::string_view fields) {
    return Format(R"({{"{0}": {{"EntityType": "{1}"{2}{3}}}}})", name, kind,
                  fields.empty() ? "" : ", ", fields);
}

} // namespace

CurioFixture::CurioFixture() {
    TypeRegistry::Instance().AddModule("Tests").Add<ProbeExecutor, EffectExecutorBase>(
        "Tests.ProbeExecutor");
    DefineExecutor("Probe", "ProbeExecutor");
    DefineTrigger("AtStart", "AtFightRunTrigger");
    DefineTrigger("OnRefresh", "AfterRefreshCardsTrigger");

    AddDefines<AppCore::SkillDefine>(R"({
        "Skill1": {"SpellType": "Fire", "CharacterEffectName": "Flame"},
        "Skill2": {"SpellType": "Ice", "CharacterEffectName": "Frost"},
        "Skill3": {"SpellType": "Fire"}, "Skill4": {"SpellType": "Fire"}})");
    // Gold1 shares Skill1 with its base card Base1, and Gold2 shares Skill2 with Base2.
    for (const int n : {1, 2}) {
        AddCard(Format("Gold{0}", n),
                Format(R"({{"QualityType": "Golden", "Skill": "Skill{0}",
                            "BaseSkillCard": "Base{0}"}})",
                       n),
                R"({"Level": 3})");
    }
    AddCard("Omen", R"({"Type": "Event", "EntityType": "StoneEventCard", "QualityType": "Golden"})",
            R"({"Level": 1})");
}

void CurioFixture::DefineTrigger(std::string_view name, std::string_view kind,
                                 std::string_view fields) {
    AddDefines<AppCore::CurioActiveTriggerDefine>(WriteDefine(name, kind, fields));
}

void CurioFixture::DefineExecutor(std::string_view name, std::string_view kind,
                                  std::string_view fields) {
    AddDefines<AppCore::CurioEffectExecutorDefine>(WriteDefine(name, kind, fields));
}

// Writes three things that refer to each other by name: the curio with its level list, the level
// that points back to the curio, and the player's record. `effects` is pasted in as raw JSON.
void CurioFixture::GiveCurio(const std::string& name, std::string_view effects) {
    AddDefines<AppCore::CurioDefine>(Format(R"({{"{0}": {{"Levels": ["{0}_0"]}}}})", name));
    AddDefines<AppCore::CurioLevelDefine>(
        Format(R"({{"{0}_0": {{"Curio": "{0}", "CurioEffects": {1}}}}})", name, effects));
    Player.Add(Player.CurioRecords, name).SetDefineName(name);
}

void CurioFixture::Begin(GameType mode) {
    ISinglePlayerGameLogic& logic = CreateRun(mode);
    // Subscribes after the curios exist but before anything starts, so progress made during the
    // start is noted too.
    logic.GetCurioManager().ForeachAll([](Curio& curio) {
        curio.OnProgressChanged +=
            [](Curio& changed) { Note(std::to_string(changed.GetProgress())); };
    });
    GetRun().AddPlayer();
    GetFight().Start();
    logic.Run(nullptr);
}

void CurioFixture::Move(std::string_view move) {
    CardLotteryMachine& lottery = GetLottery();
    PrizeList offer;
    if (move == "refresh") {
        // Grants the refresh that the next line spends.
        lottery.AddPrivilegeRefreshCount(1);
        lottery.Refresh(GetPlayer(), offer, false, false);
        return;
    }
    // Takes what follows the last space, or the whole move when there is none, so card names
    // cannot contain spaces.
    offer = ParseOffer(Split(move, ' ').back());
    if (move.starts_with("draw ")) {
        // Raises the event by hand, so its handlers see exactly the written cards and nothing is
        // drawn from a pool.
        lottery.OnAfterDrawCard(lottery, offer);
    } else if (move.starts_with("discard ")) {
        lottery.Discard(*offer.front()->card, offer, GetPlayer());
    } else {
        lottery.ChooseCard(offer.front(), GetPlayer(), offer);
    }
}

std::string CurioFixture::TakeJournal() {
    return std::exchange(ProcessWide<Journal>::Get().Text, {});
}

PetHero& CurioFixture::GetHero(int index) {
    return *At(GetPlayer().GetPetHeroManager().GetPetHeroes(), index);
}

Curio& CurioFixture::GetCurio() {
    Curio* first = nullptr;
    GetLogic().GetCurioManager().Foreach([&](Curio& curio) {
        first = &curio;
        // Returning false ends the walk after the first curio.
        return false;
    });
    return Require(first, "The curio");
}

float CurioFixture::Hit(Actor& attacker, Actor& target, float damage) {
    return target.Damage({.Attacker = &attacker, .FixedDamage = damage}, {}).Blood;
}

} // namespace Wallkeep::DuruderuzOdov
