#pragma once

#include <string_view>
#include <vector>

#include "common/containers/logic_set.h"
#include "fight_core/frame/logic_work.h"
#include "fight_core/fwd.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

struct HitPosRange {
    Vector3 BeginPos;
    Vector3 EndPos;
};

struct HitItem {
    Actor* Target = nullptr;
    /// Where the dart was when it touched the target.
    Vector3 Position;
};

/// One dart's hit test of one frame. It finds each actor once, at the first sample that touches it.
class CheckHitWork final : public ILogicWork {
public:
    explicit CheckHitWork(Dart& dart) : _dart(dart) {}

    /// Also ends a completion that is under way.
    void Clear();
    void AddPos(Vector3 beginPos, Vector3 endPos) { _posRanges.push_back({beginPos, endPos}); }

    std::string_view GetName() const override;
    void OnExecute() override;
    void OnComplete() override;

private:
    Dart& _dart;
    std::vector<HitPosRange> _posRanges;
    std::vector<HitItem> _hitItems;
    LogicSet<const Actor*> _targets;
};

} // namespace Wallkeep::AppCore
