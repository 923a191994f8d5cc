#pragma once

#include "presentation/fwd.h"

namespace Wallkeep::Presentation {

/// The darts' companion of `ActorViewLayer`. It attaches nothing, because a dart makes its own
/// view.
class DartViewLayer {
public:
    void Init(ISingleFightController& fightController) { _fightController = &fightController; }
    void Clear() { _fightController = nullptr; }

    /// Null before `Init` and after `Clear`.
    ISingleFightController* GetFightController() const { return _fightController; }

private:
    ISingleFightController* _fightController = nullptr;
};

} // namespace Wallkeep::Presentation
