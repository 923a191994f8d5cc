/*
 * Creates settlement handlers by definition name through the define manager, and passes their
 * initialisation on to the entity base.
 */
#include "models/fight/settlement_handler.h"

#include "common/defines/define_manager.h"

namespace Wallkeep::Models {

SettlementHandler* SettlementHandler::Create(std::string_view defineName, std::int64_t id) {
    return DefineManager::Instance().CreateEntity<SettlementHandler, SettlementHandlerDefine>(
        defineName, id);
}

// An override has to call this, or the base entity stays uninitialised.
void SettlementHandler::DoInit(const SettlementHandlerDefine& define, std::int64_t id) {
    Entity::DoInit(define, id);
}

} // namespace Wallkeep::Models
