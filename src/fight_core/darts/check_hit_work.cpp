/*
 * Splits a dart's hit test into finding and applying: OnExecute records the actors that the queued
 * segments touch, and OnComplete hands the records to the dart in the order found.
 */
#include "fight_core/darts/check_hit_work.h"

#include "fight_core/darts/dart.h"

namespace Wallkeep::AppCore {

std::string_view CheckHitWork::GetName() const {
    return _dart.GetDefine().Name;
}

void CheckHitWork::Clear() {
    _posRanges.clear();
    if (!_hitItems.empty()) {
        _hitItems.clear();
        _targets.Clear();
    }
}

void CheckHitWork::OnExecute() {
    for (const HitPosRange& segment : _posRanges) {
        _dart.CheckHit(segment.BeginPos, segment.EndPos, [this](Actor& target, Vector3 sample) {
            // Add refuses an actor that is already recorded, so overlapping segments keep its
            // first sample.
            if (_targets.Add(&target)) {
                _hitItems.push_back({&target, sample});
            }
        });
    }
    if (_hitItems.empty()) {
        SkipCompletion();
    }
}

void CheckHitWork::OnComplete() {
    // By index: a hit that destroys the dart empties the list.
    for (std::size_t i = 0; i < _hitItems.size(); ++i) {
        _dart.Hit(_hitItems[i]);
    }
}

} // namespace Wallkeep::AppCore
