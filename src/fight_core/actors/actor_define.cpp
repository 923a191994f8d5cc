/*
 * Binds the fields of an actor definition to their names, bounds some of the numbers and turns two
 * of the texts into engine values on demand. Vector texts that come in through the field table are
 * checked as they are set, since the code that reads them later has no way to report a bad one.
 * The attack colour is not checked; a text that does not parse shows as white. Both parsed values
 * are caches in mutable members, which the const getters fill without a lock.
 */
#include "fight_core/actors/actor_define.h"

#include <limits>

#include "base/exception.h"
#include "base/format.h"
#include "base/record.h"
#include "base/text.h"
#include "fight_core/characters/characters_data.h"
#include "fight_core/controllers/vector_text.h"

namespace Wallkeep::AppCore {

namespace {

/// The most ground pieces of a plot actor: its view makes a scene object for each, all at once.
constexpr int MostPlots = 1000;

/// Refuses a text that `ToVector3` cannot read.
void RequireVectorText(std::string_view text) {
    // The message quotes the text but not the field, which this function is not told.
    if (!IsVector3Text(text)) {
        throw InvalidDataException(Format("'{0}' {1}", ShownName{text}, NotAVector));
    }
}

} // namespace

// One body serves the four health display texts, because the member to write is a template
// argument. The check comes before the move, so a refused text leaves the old value in place. An
// empty text gets no exemption here and is checked like the rest. The body is in this source file,
// so other source files cannot instantiate it.
template <std::string ActorDefine::*Text>
void ActorDefine::SetVectorText(std::string text) {
    RequireVectorText(text);
    this->*Text = std::move(text);
}

// Checks each item before it stores the whole: "1,2,3&4,5,6" is tested as "1,2,3" and then
// "4,5,6". One bad item refuses the list and keeps the old text.
void ActorDefine::SetFirePoints2DText(std::string text) {
    // An empty text skips the check and is stored, which means no fire points.
    if (!text.empty()) {
        for (const std::string_view item : Split(text, '&')) {
            RequireVectorText(item);
        }
    }
    FirePoints2D = std::move(text);
}

// Gives one vector per item in the order of the text, and an empty list for an empty text. The
// reference points into this define and must not outlive it.
const std::vector<Vector3>& ActorDefine::GetFirePointsOffset2D() const {
    // The list is parsed once and then returned as it stands, so the text has to be final before
    // the first call.
    if (!_firePointsOffset2D) {
        // Filled as a local first: if an item throws, the cache stays unset instead of half
        // filled.
        std::vector<Vector3> points;
        if (!FirePoints2D.empty()) {
            for (const std::string_view item : Split(FirePoints2D, '&')) {
                points.push_back(ToVector3(item));
            }
        }
        _firePointsOffset2D = std::move(points);
    }
    return *_firePointsOffset2D;
}

// Only a successful parse fills the cache. With an unreadable text each call parses again and
// answers white again.
Color ActorDefine::GetAttackedColor() const {
    if (!_attackedColor) {
        _attackedColor = Color::TryParseHtml(AttackedColor);
    }
    return _attackedColor.value_or(Color::White);
}

void ActorPart::DescribeFields(FieldTable<ActorPart>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Actor);
    WALLKEEP_FIELD(fields, Offset);
}

// The fields of the base class go in first. A plain entry sets no range, so the code that reads
// such a field has to cope with any value; `Within` adds bounds, and `Property` goes through a
// getter and a setter that can refuse.
void ActorDefine::DescribeFields(FieldTable<ActorDefine>& fields) {
    fields.Base<GameDefine>();
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, BigIcon);
    // `Actor::CreateWalker` goes by this: a `Tower` gets the plot walker, any other type the
    // standard one.
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, IsStatic);
    WALLKEEP_FIELD(fields, IsDelayDestroy);
    WALLKEEP_FIELD(fields, IsFollowPlot);
    WALLKEEP_FIELD(fields, MotionMode);
    WALLKEEP_FIELD(fields, Amplitude);
    // 0 is allowed: `SinActorMotion::Walk` then keeps the phase at 0, so the actor does not weave.
    WALLKEEP_FIELD(fields, WaveLength);
    WALLKEEP_FIELD(fields, Tag);
    WALLKEEP_FIELD(fields, WayId);
    WALLKEEP_FIELD(fields, ChildParts);
    WALLKEEP_FIELD(fields, DisableUpdate);
    WALLKEEP_FIELD(fields, EnabledDyBlock);
    WALLKEEP_FIELD(fields, DyBlockShape);
    WALLKEEP_FIELD(fields, DyBlockSize);
    WALLKEEP_FIELD(fields, IgnoreBlock);
    WALLKEEP_FIELD(fields, IgnoreDyBlock);
    WALLKEEP_FIELD(fields, NotThrough);
    WALLKEEP_FIELD(fields, BlockTag);
    WALLKEEP_FIELD(fields, BlockPriority);
    WALLKEEP_FIELD(fields, BlockDyPriorityRange);
    WALLKEEP_FIELD(fields, EnableRectNavRange);
    WALLKEEP_FIELD(fields, RestrainDefenseFactorName);
    WALLKEEP_FIELD(fields, BaseCharacters);
    WALLKEEP_FIELD(fields, AI);
    WALLKEEP_FIELD(fields, NormalSkill);
    WALLKEEP_FIELD(fields, SpecialSkills);
    WALLKEEP_FIELD(fields, Height);
    WALLKEEP_FIELD(fields, HeadPosition);
    WALLKEEP_FIELD(fields, BodyPosition);
    WALLKEEP_FIELD(fields, FootPosition);
    WALLKEEP_FIELD(fields, FrontFirePoint);
    WALLKEEP_FIELD(fields, FirePoint);
    WALLKEEP_FIELD(fields, HitPoint);
    // Monsters are laid out on the spawn grid by their radius.
    WALLKEEP_FIELD(fields, Radius).Within(0, 1000);
    WALLKEEP_FIELD(fields, ArrivedCityWallOffset);
    // The timed phases share one pair of bounds, so a change to either constant moves them all,
    // `DyingEffectFreeTime` further down included.
    WALLKEEP_FIELD(fields, BornTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, EasyTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, DiedTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, IsDiedFallback);
    WALLKEEP_FIELD(fields, DiedFallbackTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, DiedFallbackDistance);
    WALLKEEP_FIELD(fields, HideRoleImmediatelyOnDie);
    WALLKEEP_FIELD(fields, LookRange);
    WALLKEEP_FIELD(fields, PatrolRange);
    // A rate of 0 or less is usable: the look-at controller then snaps the view instead of turning
    // it.
    WALLKEEP_FIELD(fields, LookAtRate);
    WALLKEEP_FIELD(fields, WalkRateFactor);
    WALLKEEP_FIELD(fields, BornAction);
    WALLKEEP_FIELD(fields, BornEffect);
    WALLKEEP_FIELD(fields, BornEffectPosition);
    WALLKEEP_FIELD(fields, BornEffectRotateZeroInWorld);
    WALLKEEP_FIELD(fields, BornSound);
    WALLKEEP_FIELD(fields, DyingEffect);
    WALLKEEP_FIELD(fields, DyingEffectScale);
    WALLKEEP_FIELD(fields, DyingEffectFreeTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, DyingColor);
    WALLKEEP_FIELD(fields, DyingEffectPosition);
    WALLKEEP_FIELD(fields, DyingSound);
    WALLKEEP_FIELD(fields, DyingAnim);
    WALLKEEP_FIELD(fields, IsDyingShake);
    WALLKEEP_FIELD(fields, AttackedShakeIntensity);
    WALLKEEP_FIELD(fields, AttackedColor);
    WALLKEEP_FIELD(fields, TalkSounds);
    WALLKEEP_FIELD(fields, Buffs);
    WALLKEEP_FIELD(fields, Halos);
    WALLKEEP_FIELD(fields, MinDefenseDistance);
    WALLKEEP_FIELD(fields, MaxDefenseDistance);
    WALLKEEP_FIELD(fields, MaxDistanceDefenseFactor);
    WALLKEEP_FIELD(fields, AStarValidCellCount);
    WALLKEEP_FIELD(fields, ECSRenderType);
    WALLKEEP_FIELD(fields, ECSActorPath);
    WALLKEEP_FIELD(fields, PlayEffectPossibility);
    // A property rather than a plain field, so that a new value passes the setter's check. The
    // member pointer tells the four texts apart.
    fields.Property<&ActorDefine::GetVectorText<&ActorDefine::BloodSize>,
                    &ActorDefine::SetVectorText<&ActorDefine::BloodSize>>("BloodSize");
    fields.Property<&ActorDefine::GetVectorText<&ActorDefine::BloodPosition>,
                    &ActorDefine::SetVectorText<&ActorDefine::BloodPosition>>("BloodPosition");
    fields.Property<&ActorDefine::GetVectorText<&ActorDefine::BloodScale>,
                    &ActorDefine::SetVectorText<&ActorDefine::BloodScale>>("BloodScale");
    fields.Property<&ActorDefine::GetVectorText<&ActorDefine::BloodRotation>,
                    &ActorDefine::SetVectorText<&ActorDefine::BloodRotation>>("BloodRotation");
    // A kill gives the score as experience: below 0 it would take it away.
    WALLKEEP_FIELD(fields, Score).Within(0, std::numeric_limits<float>::max());
    // The upper bound keeps infinity out but leaves shares above 1 open: with a score of 10, a
    // factor of 1.5 stands for 15.
    WALLKEEP_FIELD(fields, BlewScoreFactor).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, PlotTemplate);
    WALLKEEP_FIELD(fields, PlotZLength);
    WALLKEEP_FIELD(fields, PlotInitialZ);
    WALLKEEP_FIELD(fields, PlotYOffset);
    // Only the top is bounded: 1000 is in range and 1001 is not, while 0 and negative counts pass.
    WALLKEEP_FIELD(fields, PlotsCount).Within(std::numeric_limits<int>::min(), MostPlots);
    WALLKEEP_FIELD(fields, ReplaceActor);
    WALLKEEP_FIELD(fields, TemplateZOffset);
    WALLKEEP_FIELD(fields, TemplateZAngle);
    WALLKEEP_FIELD(fields, AddInvincibleBuffTarget);
    WALLKEEP_FIELD(fields, IsHomeTower);
    WALLKEEP_FIELD(fields, ShowHPText);
    WALLKEEP_FIELD(fields, ShowHPBar);
    WALLKEEP_FIELD(fields, HPTemplate);
    // Shares the getter but needs its own setter, since the text is a list and may be empty.
    fields.Property<&ActorDefine::GetVectorText<&ActorDefine::FirePoints2D>,
                    &ActorDefine::SetFirePoints2DText>("FirePoints2D");
    WALLKEEP_FIELD(fields, ActorDrop);
}

} // namespace Wallkeep::AppCore
