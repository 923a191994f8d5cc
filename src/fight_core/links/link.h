#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "common/timers/timer.h"
#include "fight_core/entities/game_entity.h"
#include "fight_core/links/link_define.h"

namespace Wallkeep::AppCore {

class LinkUpdate;

/// A line drawn through tracked points, such as a chain of lightning. It has no effect on the
/// fight. Its own duration or its owner's end may destroy it, so its maker holds it by a `Handle`.
class Link final : public GameEntity<Link, LinkDefine> {
public:
    /// For `Actor::AddLink`, which also lists the link. Null for an unknown define or class;
    /// otherwise the link takes over the trackers.
    static Link* Create(std::string_view defineName, Transform* parent, Actor& actor,
                        bool includedSelf, std::span<TargetTracker* const> trackers);
    void DoInit(const LinkDefine& define, Transform* parent, Actor& actor, bool includedSelf,
                std::span<TargetTracker* const> trackers);

    /// Throws `NullReferenceException` once the link is destroyed.
    Actor& GetActor() const { return Require(_actor, "The link's actor"); }
    /// Whether the line starts at the owner's fire point.
    bool IsIncludedSelf() const { return _includedSelf; }
    /// The line's points. Move them to move it.
    const std::vector<TargetTracker*>& GetTrackers() const { return _trackers; }

    /// Every link begins with a width of 0.
    void SetWidth(float width);

private:
    void DoDestroy() override;

    Actor* _actor = nullptr;
    bool _includedSelf = false;
    std::vector<TargetTracker*> _trackers;
    OwnedTimer _durationTimer;
    Ref<LinkUpdate> _update;
};

} // namespace Wallkeep::AppCore
