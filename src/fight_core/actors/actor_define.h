#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/defines/range.h"
#include "fight_core/actors/actor_type.h"
#include "fight_core/entities/game_define.h"
#include "fight_core/navigation/plot_dynamic_block_shape.h"
#include "platform/engine/color.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

struct CharactersData;

enum class ActorMotionMode { Line, Sin };
WALLKEEP_ENUM(ActorMotionMode, Line, Sin);

enum class ECSRenderType { Default, Quad, Mesh };
WALLKEEP_ENUM(ECSRenderType, Default, Quad, Mesh);

/// An actor that is born beside its parent and dies with it.
struct ActorPart {
    std::string Name;
    /// The name of the part's `ActorDefine`.
    std::string Actor;
    /// From the parent's position, along the world's axes.
    Vector3 Offset;

    static void DescribeFields(FieldTable<ActorPart>& fields);
};

/// What an actor is made from. Times are in seconds.
struct ActorDefine : GameDefine {
    std::string SpriteAtlas;
    std::string Icon;
    std::string BigIcon;
    ActorType Type{};
    /// Listed in the fight's `StaticActorManager` from birth on.
    bool IsStatic = false;
    /// After its death the actor waits in the delayed-destroy queue.
    bool IsDelayDestroy = false;
    /// Drifts with the scrolling ground while it does not walk.
    bool IsFollowPlot = false;
    ActorMotionMode MotionMode{};
    /// The `Sin` motion's x is the start's plus `Amplitude * sin(walked / WaveLength)`.
    float Amplitude = 0.0f;
    float WaveLength = 0.0f;
    int Tag = 0;
    /// Not handed on: an actor's own way id starts at 0.
    int WayId = 0;
    std::vector<ActorPart> ChildParts;
    /// No frame step: no walking, no displacement and no refresh of the attributes.
    bool DisableUpdate = false;

    // For blocks and path search, which a battle does not use.
    bool EnabledDyBlock = false;
    PlotDynamicBlockShape DyBlockShape{};
    std::string DyBlockSize;
    bool IgnoreBlock = false;
    bool IgnoreDyBlock = false;
    bool NotThrough = false;
    std::string BlockTag;
    int BlockPriority = 0;
    std::optional<RangeInt> BlockDyPriorityRange;

    /// `Actor::InRange` tests a box and ignores the radius.
    bool EnableRectNavRange = false;
    /// The name under which a skill's restrain definition finds this actor's defence factor.
    std::string RestrainDefenseFactorName;
    /// These two hold unless the actor's creator gives its own.
    std::shared_ptr<CharactersData> BaseCharacters;
    std::string AI;
    std::string NormalSkill;
    std::vector<std::string> SpecialSkills;

    float Height = 0.0f;
    // Where buff effects sit on the view.
    Vector3 HeadPosition;
    Vector3 BodyPosition;
    Vector3 FootPosition;
    // Local offsets, in diameters of the actor.
    Vector3 FrontFirePoint;
    Vector3 FirePoint;
    Vector3 HitPoint;
    /// An actor's radius is this times one plus its `ActorRadius` attribute.
    float Radius = 0.0f;
    float ArrivedCityWallOffset = 0.0f;

    /// From `Born` until the actor stands.
    float BornTime = 0.0f;
    /// How long it stands before it turns `Easy`; 0 for never.
    float EasyTime = 0.0f;
    /// How long the body stays. The four fields below count only when it does.
    float DiedTime = 0.0f;
    /// A kill by a skill knocks the body back, and any other death hides it.
    bool IsDiedFallback = false;
    float DiedFallbackTime = 0.0f;
    float DiedFallbackDistance = 0.0f;
    bool HideRoleImmediatelyOnDie = false;

    /// How far its buffs look for the nearest target.
    float LookRange = 0.0f;
    float PatrolRange = 0.0f;
    /// Degrees per second at which the view turns; 0 turns at once.
    float LookAtRate = 0.0f;
    /// Multiplies the speed of the walk animation.
    float WalkRateFactor = 0.0f;

    std::string BornAction;
    std::string BornEffect;
    EffectPosition BornEffectPosition{};
    bool BornEffectRotateZeroInWorld = false;
    std::string BornSound;
    std::string DyingEffect;
    float DyingEffectScale = 1.0f;
    float DyingEffectFreeTime = 0.0f;
    /// Red, green and blue.
    Vector3 DyingColor;
    EffectPosition DyingEffectPosition{};
    std::string DyingSound;
    std::string DyingAnim;
    bool IsDyingShake = false;
    float AttackedShakeIntensity = 0.0f;
    /// An HTML colour.
    std::string AttackedColor;
    std::vector<std::string> TalkSounds;

    // Added at every birth.
    std::vector<std::string> Buffs;
    std::vector<std::string> Halos;

    // Physical damage fades from all to nothing between these distances from the city wall.
    float MinDefenseDistance = 0.0f;
    float MaxDefenseDistance = 0.0f;
    /// The largest share that the distance takes off; 0 for no limit.
    float MaxDistanceDefenseFactor = 0.0f;
    int AStarValidCellCount = 0;

    AppCore::ECSRenderType ECSRenderType{};
    /// When set, an outside renderer draws the actor, which then gets no view components.
    std::string ECSActorPath;
    /// In percent.
    int PlayEffectPossibility = 0;
    // The health display; each is written "x,y,z".
    std::string BloodSize;
    std::string BloodPosition;
    std::string BloodScale;
    std::string BloodRotation;

    /// The experience for a kill, before the spawner's factor.
    float Score = 0.0f;
    /// The share of the score that is granted when the actor blows up at the wall.
    float BlewScoreFactor = 0.0f;

    // The scrolling ground pieces of a plot actor.
    std::string PlotTemplate;
    float PlotZLength = 0.0f;
    float PlotInitialZ = 0.0f;
    float PlotYOffset = 0.0f;
    int PlotsCount = 0;

    std::string ReplaceActor;
    float TemplateZOffset = 0.0f;
    float TemplateZAngle = 0.0f;
    std::string AddInvincibleBuffTarget;
    bool IsHomeTower = false;
    bool ShowHPText = false;
    bool ShowHPBar = false;
    std::string HPTemplate;
    /// "x,y,z" items joined by '&'.
    std::string FirePoints2D;
    /// The name of an `ActorDropDefine`.
    std::string ActorDrop;

    /// `FirePoints2D`, parsed on first use. Main thread only.
    const std::vector<Vector3>& GetFirePointsOffset2D() const;
    /// `AttackedColor`, kept once it has parsed, and white until then. Main thread only.
    Color GetAttackedColor() const;

    static void DescribeFields(FieldTable<ActorDefine>& fields);

private:
    // A vector text is read through these, which refuse one that is not a vector, naming the
    // field: the view that reads it could not.
    template <std::string ActorDefine::*Text>
    const std::string& GetVectorText() const {
        return this->*Text;
    }
    template <std::string ActorDefine::*Text>
    void SetVectorText(std::string text);
    void SetFirePoints2DText(std::string text);

    mutable std::optional<std::vector<Vector3>> _firePointsOffset2D;
    mutable std::optional<Color> _attackedColor;
};

} // namespace Wallkeep::AppCore
