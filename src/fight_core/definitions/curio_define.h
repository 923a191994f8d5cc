#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/defines/value_param.h"
#include "fight_core/definitions/game_effect.h"
#include "models/defines/custom_curio_define.h"

namespace Wallkeep::AppCore {

struct CurioLevelDefine;

/// A curio, with the hints that announce it.
struct CurioDefine : Models::CustomCurioDefine {
    bool DisableBannerHint = false;
    std::string BannerHintTemplate;
    bool HintInFighting = false;

    /// Levels count from 0; one that `Levels` lacks throws `ArgumentOutOfRangeException`.
    std::shared_ptr<const CurioLevelDefine> GetLevelDefine(int level) const;

    static void DescribeFields(FieldTable<CurioDefine>& fields);
};

/// A trigger and what it sets off.
struct CurioEffect {
    /// The name of a `CurioActiveTriggerDefine`.
    std::string ConditionTrigger;
    /// Names of `CurioEffectExecutorDefine`s.
    std::vector<std::string> EffectExecutors;
    bool NotifyEffect = false;

    static void DescribeFields(FieldTable<CurioEffect>& fields);
};

/// What a curio does at one level.
struct CurioLevelDefine : Models::CustomCurioLevelDefine {
    std::vector<CurioEffect> CurioEffects;

    std::shared_ptr<const CurioDefine> GetCurioDefine() const;

    static void DescribeFields(FieldTable<CurioLevelDefine>& fields);
};

/// When a curio acts; the entity class is the kind of trigger.
struct CurioActiveTriggerDefine : Define {
    /// How often it may fire.
    int TriggerCount = 0;
    std::vector<FloatParam> FloatParams;
    std::vector<StringParam> StringParams;

    static void DescribeFields(FieldTable<CurioActiveTriggerDefine>& fields);
};

/// What a curio does; the entity class is the kind of executor.
struct CurioEffectExecutorDefine : Define {
    bool EffectOnlyOnce = false;
    std::vector<CharacterEffectData> CharacterEffects;
    std::vector<std::string> Buffs;
    std::vector<std::string> Skills;
    /// "UpLevels" counts levels that the executor grants, and is never below 0.
    std::vector<FloatParam> FloatParams;
    std::vector<StringParam> StringParams;
    std::vector<GameEffectData> GameEffects;

    const std::vector<FloatParam>& GetFloatParams() const { return FloatParams; }
    /// Throws `InvalidDataException` for a count of levels below 0.
    void SetFloatParams(std::vector<FloatParam> params);

    static void DescribeFields(FieldTable<CurioEffectExecutorDefine>& fields);
};

} // namespace Wallkeep::AppCore
