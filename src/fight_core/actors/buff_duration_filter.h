#pragma once

namespace Wallkeep::AppCore {

class Buff;

/// Changes the duration, in seconds, of each buff that is being made for an actor.
class IBuffDurationFilter {
public:
    virtual ~IBuffDurationFilter() = default;

    virtual void Filter(Buff& buff, float& duration) = 0;
};

} // namespace Wallkeep::AppCore
