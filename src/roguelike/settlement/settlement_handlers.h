#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/defines/entity.h"
#include "models/defines/settlement_handler_define.h"
#include "roguelike/fwd.h"

namespace Wallkeep {
class TypeModule;
}

namespace Wallkeep::DuruderuzOdov {

/// One goal of a level. Its define says which stars and missions it earns.
class SettlementHandlerBase
    : public Entity<SettlementHandlerBase, Models::SettlementHandlerDefine> {
public:
    /// Null for an unknown define or class.
    static SettlementHandlerBase* Create(std::string_view defineName,
                                         ISinglePlayerGameLogic& logic);
    virtual void DoInit(const Models::SettlementHandlerDefine& define,
                        ISinglePlayerGameLogic& logic);

    ISinglePlayerGameLogic& GetGameLogic() const { return *_gameLogic; }

    /// Whether the goal is met.
    virtual bool Handle(bool isEscape) = 0;

    /// The first three box missions that are named, then the other missions.
    void AppendMissions(std::vector<std::string>& missions) const;

private:
    ISinglePlayerGameLogic* _gameLogic = nullptr;
};

/// No escape, and the wall has at least the fraction "Percent" of its blood.
class BloodSettlementHandler final : public SettlementHandlerBase {
public:
    bool Handle(bool isEscape) override;
};

/// No escape, and the wall stands.
class PassLevelSettlementHandler final : public SettlementHandlerBase {
public:
    bool Handle(bool isEscape) override;
};

/// The report shows at least "Time" seconds, escape or not. Never met before there is a report.
class SurvivalTimeSettlementHandler final : public SettlementHandlerBase {
public:
    bool Handle(bool isEscape) override;
};

/// Owns the handlers of one level, until `Clear`.
class SettlementHandlerList {
public:
    /// Replaces the handlers. Null, like an unknown name, gives none.
    void Build(const Models::ILevelSettlementHandlersConfig* config, ISinglePlayerGameLogic& logic);
    void Clear();

    auto begin() const { return _handlers.begin(); }
    auto end() const { return _handlers.end(); }

private:
    std::vector<SettlementHandlerBase*> _handlers;
};

/// Whether the player stayed, and the wall has blood left.
bool IsLevelPassed(ISinglePlayerGameLogic& logic, bool isEscape);

void RegisterSettlementHandlers(TypeModule& types);

} // namespace Wallkeep::DuruderuzOdov
