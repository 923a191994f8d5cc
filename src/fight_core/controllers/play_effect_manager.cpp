/*
 * Keeps one process-wide slot for an installed effect manager and falls back to a shared default
 * while the slot is empty. The slot shares ownership of what the view side installs. The two
 * records list their fields here for the field tables.
 */
#include "fight_core/controllers/play_effect_manager.h"

#include "base/process_state.h"
#include "base/record.h"

namespace Wallkeep::AppCore {
namespace {

struct InstalledEffectManager {
    std::shared_ptr<IPlayEffectManager> Manager;
};

} // namespace

IPlayEffectManager& PlayEffectManagerHelper::GetDefault() {
    return ProcessWide<DefaultPlayEffectManager>::Get();
}

IPlayEffectManager& PlayEffectManagerHelper::GetPlayEffectManager() {
    // The returned reference holds no ownership, so fetch the manager again after a
    // SetPlayEffectManager instead of keeping it.
    const auto& installed = ProcessWide<InstalledEffectManager>::Get().Manager;
    return installed ? *installed : GetDefault();
}

void PlayEffectManagerHelper::SetPlayEffectManager(std::shared_ptr<IPlayEffectManager> manager) {
    ProcessWide<InstalledEffectManager>::Get().Manager = std::move(manager);
}

void EffectMaxCount::DescribeFields(FieldTable<EffectMaxCount>& fields) {
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, MaxCount);
}

void PlayEffectsCountLimit::DescribeFields(FieldTable<PlayEffectsCountLimit>& fields) {
    WALLKEEP_FIELD(fields, TargetFrameRate);
    WALLKEEP_FIELD(fields, TypeMaxCount);
}

} // namespace Wallkeep::AppCore
