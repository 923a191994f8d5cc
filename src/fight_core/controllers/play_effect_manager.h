#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/enums.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

enum class PlayEffectType {
    Buff = 0,
    BornEffect = 1,
    DyingEffect = 2,
    FireFrontEffect = 3,
    FireEffect = 4,
    AttackedEffect = 5,
    TreatText = 6,
    BreakOutText = 7,
    DamageText = 8,
    DartEffect = 9,
};
WALLKEEP_ENUM(PlayEffectType, Buff, BornEffect, DyingEffect, FireFrontEffect, FireEffect,
              AttackedEffect, TreatText, BreakOutText, DamageText, DartEffect);

/// Lets the view side limit how many effects play at once.
class IPlayEffectManager {
public:
    virtual ~IPlayEffectManager() = default;

    virtual void Init() = 0;
    virtual void UnInit() = 0;

    /// Asked before an effect is made.
    virtual bool CanPlay(std::string_view resName, PlayEffectType effectType) = 0;
    /// Told of each effect that has been started.
    virtual void AddRef(SceneObject& effect, PlayEffectType effectType) = 0;
};

/// Admits everything and counts nothing.
class DefaultPlayEffectManager final : public IPlayEffectManager {
public:
    void Init() override {}
    void UnInit() override {}
    bool CanPlay(std::string_view, PlayEffectType) override { return true; }
    void AddRef(SceneObject&, PlayEffectType) override {}
};

namespace PlayEffectManagerHelper {

IPlayEffectManager& GetDefault();

/// The default one until the view side installs its own.
IPlayEffectManager& GetPlayEffectManager();
/// Null goes back to the default one.
void SetPlayEffectManager(std::shared_ptr<IPlayEffectManager> manager);

} // namespace PlayEffectManagerHelper

struct EffectMaxCount {
    PlayEffectType Type{};
    int MaxCount = 0;

    static void DescribeFields(FieldTable<EffectMaxCount>& fields);
};

/// The limits that an effect manager applies at one frame rate.
struct PlayEffectsCountLimit {
    int TargetFrameRate = 0;
    std::vector<EffectMaxCount> TypeMaxCount;

    static void DescribeFields(FieldTable<PlayEffectsCountLimit>& fields);
};

} // namespace Wallkeep::AppCore
