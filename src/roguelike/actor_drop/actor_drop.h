#pragma once

#include <string_view>

#include "common/defines/entity.h"
#include "fight_core/definitions/actor_drop_define.h"
#include "roguelike/fwd.h"

namespace Wallkeep {
class TypeModule;
}

namespace Wallkeep::DuruderuzOdov {

/// The reward for picking up, that is for killing, a drop actor.
class ActorDrop : public Entity<ActorDrop, AppCore::ActorDropDefine> {
public:
    /// Null for an unknown define or class.
    static ActorDrop* Create(std::string_view name, ISinglePlayerGameLogic& gameLogic);
    void DoInit(const AppCore::ActorDropDefine& define, ISinglePlayerGameLogic& gameLogic);

    ISinglePlayerGameLogic& GetGameLogic() const { return *_gameLogic; }
    /// Null when the fight's map names no standard level.
    const Models::RoguelikeLevel* GetLevel() const;

    /// `dropCount` is how many drops the actor stood for. Only experience is multiplied by it.
    virtual void ApplyTo(FightingPlayer& player, int dropCount) = 0;

private:
    ISinglePlayerGameLogic* _gameLogic = nullptr;
};

/// Notes the define's `Scheme` for the settlement.
class AwardDropGroupNameDrop final : public ActorDrop {
public:
    void ApplyTo(FightingPlayer& player, int dropCount) override;
};

/// Gives the wall the define's `Buff`.
class BuffDrop final : public ActorDrop {
public:
    void ApplyTo(FightingPlayer& player, int dropCount) override;
};

/// Gives a fixed number of coins, whatever the define's `Amount`.
class CoinDrop final : public ActorDrop {
public:
    void ApplyTo(FightingPlayer& player, int dropCount) override;
};

class EquipDrop final : public ActorDrop {
public:
    void ApplyTo(FightingPlayer& player, int dropCount) override;
};

class ExpDrop final : public ActorDrop {
public:
    void ApplyTo(FightingPlayer& player, int dropCount) override;
};

class PaperDrop final : public ActorDrop {
public:
    void ApplyTo(FightingPlayer& player, int dropCount) override;
};

/// Stores a box of the define's `Scheme`. Without a `TreasureBoxFactory` it logs an error.
class TreasureBoxDrop final : public ActorDrop {
public:
    void ApplyTo(FightingPlayer& player, int dropCount) override;
};

void RegisterActorDrops(TypeModule& types);

} // namespace Wallkeep::DuruderuzOdov
