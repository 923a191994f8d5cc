/*
 * Gives tests a fight with one monster define and a journal that event handlers write short
 * entries into, so a test can compare a whole sequence of events with one string. Handlers report
 * through Note, and TakeJournal hands over what has gathered since it was last called.
 */
#pragma once

#include <string>
#include <utility>

#include "base/text.h"
#include "common/pools/object_pool.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {

/// A fight with a plain "Wolf", and a journal of events.
class ActorTest : public FightTest {
protected:
    ActorTest() {
        AddActors(R"({"Wolf": {"Type": "Monster", "Radius": 0.5,
                               "BaseCharacters": {"Blood": 100, "Magic": 50, "WalkRate": 10}}})");
    }

    void Note(const std::string& entry) { _journal += entry + " "; }
    /// Notes `entry` at each raise.
    void Watch(auto& event, std::string entry) {
        event += [this, entry](auto&&...) { Note(entry); };
    }
    void WatchStates(Actor& actor) {
        actor.OnStateChanged +=
            [this](Actor&, ActorState, ActorState state) { Note(">" + EnumName(state)); };
    }
    // The exchange empties the journal as it is read, and Trim drops the space that Note leaves
    // after the last entry.
    std::string TakeJournal() { return std::string(Trim(std::exchange(_journal, {}))); }

private:
    std::string _journal;
};

// Reads the node, where the logic puts the actor, and not the transform, which may still be
// gliding after it.
inline Vector3 PositionOf(const Actor& actor) {
    return actor.GetNode().GetPosition();
}

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << arg.ToString();
    return Vector3::Distance(arg, Vector3(x, y, z)) < 1e-3f;
}

} // namespace Wallkeep::AppCore
