/*
 * Registers the file fields of the standard mode's chapters and levels, with the ranges that later
 * arithmetic depends on, and translates a level's title and description. The names read here are
 * plain text until `RoguelikeChapterManager` resolves the chapter, trunk and map into pointers.
 */
#include "models/chapters/roguelike_level.h"

#include <limits>

#include "base/record.h"
#include "common/text/translator.h"

namespace Wallkeep::Models {

std::string RoguelikeLevel::GetTitle() const {
    return Translator::Instance().Translate(TitleKey);
}

std::string RoguelikeLevel::GetDescription() const {
    return Translator::Instance().Translate(DescriptionKey);
}

void RoguelikeChapter::DescribeFields(FieldTable<RoguelikeChapter>& fields) {
    // Brings in `Name`, `Title` and `Description`; without it chapters would load nameless, and
    // naming them would throw.
    fields.Base<IChapter>();
    WALLKEEP_FIELD(fields, MapName);
    WALLKEEP_FIELD(fields, Scene);
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Image);
    WALLKEEP_FIELD(fields, Prefab);
    WALLKEEP_FIELD(fields, BgmPath);
    WALLKEEP_FIELD(fields, Awards);
    WALLKEEP_FIELD(fields, MaxRebornCount);
}

void RoguelikeLevel::DescribeFields(FieldTable<RoguelikeLevel>& fields) {
    WALLKEEP_FIELD(fields, Name);
    // The file's `Title` and `Description` hold translation keys, so they are mapped by hand to
    // members with other names.
    fields.Add("Title", &RoguelikeLevel::TitleKey);
    fields.Add("Description", &RoguelikeLevel::DescriptionKey);
    // Decides how loading links the level: a trunk joins the absolute chain and its chapter's
    // list, while a branch joins only the `Branchs` of its trunk.
    WALLKEEP_FIELD(fields, Type);
    // For a trunk, an unknown chapter also means no `Map` and no neighbours in a chapter, though
    // it keeps its place in the absolute chain. A branch gets its map from hanging under its
    // trunk, whether or not its chapter is known.
    WALLKEEP_FIELD(fields, ChapterName);
    // Read for branches only. It must name a level that stands earlier in the file, since levels
    // are named and hung in the same pass.
    WALLKEEP_FIELD(fields, TrunkName);
    WALLKEEP_FIELD(fields, MapName);
    WALLKEEP_FIELD(fields, CostPower);
    WALLKEEP_FIELD(fields, UnlockMission);
    WALLKEEP_FIELD(fields, PassMission);
    WALLKEEP_FIELD(fields, SettlementHandlers);
    WALLKEEP_FIELD(fields, StartWaveNumber);
    WALLKEEP_FIELD(fields, WaveInterval);
    // 0 is over at once; a negative limit would be too, and would price the levels at nothing.
    WALLKEEP_FIELD(fields, TimeLimit).Within(0, std::numeric_limits<int>::max());
    WALLKEEP_FIELD(fields, Targets);
    WALLKEEP_FIELD(fields, DropName);
    WALLKEEP_FIELD(fields, MaxBornCount);
    WALLKEEP_FIELD(fields, RebornDiamond);
    WALLKEEP_FIELD(fields, GoodsCategory);
    WALLKEEP_FIELD(fields, ShowShopProbability);
    WALLKEEP_FIELD(fields, Hint);
    WALLKEEP_FIELD(fields, SpawnerName);
    // Every row of the spawn grid has a cell for each column.
    WALLKEEP_FIELD(fields, Columns).Within(0, 1000);
    WALLKEEP_FIELD(fields, ColumnWidth);
    WALLKEEP_FIELD(fields, Spacing);
    // 0 reads as 1; below it a monster's blood, attack or defence would turn negative.
    WALLKEEP_FIELD(fields, BloodMultiple).Within(0, std::numeric_limits<float>::max());
    // Shares the range and the reason of `BloodMultiple` above.
    WALLKEEP_FIELD(fields, AttackForceMultiple).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, BaseDefenseMultiple).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, EnableFixedStreak);
    // Only the upper end is a real limit; the lower one is the smallest `int`, so any negative
    // streak is accepted.
    WALLKEEP_FIELD(fields, FixedStreak).Within(std::numeric_limits<int>::min(), MostLosingStreak);
    // The monsters' multiples divide by one more than it.
    WALLKEEP_FIELD(fields, StreakFactor).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, Prefab);
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, EquipObtainRate);
    WALLKEEP_FIELD(fields, PaperObtainRate);
    WALLKEEP_FIELD(fields, CoinObtainRate);
    WALLKEEP_FIELD(fields, ExpObtainRate);
    WALLKEEP_FIELD(fields, FightExpRadio);
    WALLKEEP_FIELD(fields, FightCoinRadio);
    WALLKEEP_FIELD(fields, SceneName);
    WALLKEEP_FIELD(fields, Bgm);
    WALLKEEP_FIELD(fields, PlotActor);
    WALLKEEP_FIELD(fields, SKillCardsWeightFactorName);
    WALLKEEP_FIELD(fields, DerivativeLotteryProbability);
    WALLKEEP_FIELD(fields, EventLotteryProbability);
    WALLKEEP_FIELD(fields, EventLottery);
    WALLKEEP_FIELD(fields, GuaranteeEventCardNames);
    // The slope of the level curve: below 0 the later levels cost less.
    WALLKEEP_FIELD(fields, LevelExpFactor);
    // Like the other group settings, this comes from a base that registers nothing itself, so
    // leaving it out here would keep the file from setting it.
    WALLKEEP_FIELD(fields, DropGroups);
    WALLKEEP_FIELD(fields, LosingAddition);
    WALLKEEP_FIELD(fields, LoseSkillCard);
}

} // namespace Wallkeep::Models
