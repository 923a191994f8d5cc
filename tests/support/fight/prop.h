#pragma once

#include "common/pools/object_pool.h"
#include "fight_core/entities/game_entity.h"

namespace Wallkeep {

/// A game entity with nothing of its own.
class Prop final : public AppCore::GameEntity<Prop, AppCore::GameDefine> {
public:
    /// How often someone else has freed its template.
    int TemplateFreeCount = 0;

    static Prop& Create(const AppCore::GameDefine& define, Engine::Transform* parent = nullptr) {
        return *ObjectPool::Instance().Rent<Prop>(define, parent);
    }

    void DoInit(const AppCore::GameDefine& define, Engine::Transform* parent) {
        GameEntity::DoInit(define, parent, true);
        TemplateFreeCount = 0;
    }

private:
    void DoTemplateFree() override { ++TemplateFreeCount; }
};

} // namespace Wallkeep
