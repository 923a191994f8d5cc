#pragma once

#include <vector>

#include "base/finally.h"
#include "common/defines/entity.h"
#include "common/random/logic_unique_id.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/entities/delay_destroy_queue.h"
#include "fight_core/entities/entity_component.h"
#include "fight_core/entities/entity_view.h"
#include "fight_core/entities/game_define.h"

namespace Wallkeep::AppCore {

/// The base of a battle's entities. It adds an id from the fight's counter, a view, and destruction
/// that can be put off. `TDefine` derives from `GameDefine`.
///
/// `TEntity`'s own `DoInit` begins with `GameEntity::DoInit` or `InitWithoutView`, and its
/// overrides of the pool's hooks call these.
template <class TEntity, class TDefine>
class GameEntity : public Entity<TEntity, TDefine>, public EntityView {
public:
    Event<TEntity&> OnBeforeTemplateChanged;
    /// Raised only when a template has been loaded.
    Event<TEntity&> OnAfterTemplateChanged;

    /// The published controller. Throws `NullReferenceException` when there is none.
    static ISingleFightController& GetFightController() {
        return FightCoreHelper::GetFightController();
    }

    /// Raises `OnDestroy` now, drops its handlers, and leaves the rest to the class's queue; the
    /// entity works on until then. Does nothing for one that is waiting, destroying or destroyed.
    void DelayDestroy() {
        if (IsDestructionAnnounced()) {
            return;
        }
        const Handle<EntityBase> life(this);
        _queuedLife = life;
        TryFinally([&] { this->OnDestroy(static_cast<TEntity&>(*this)); },
                   [&] {
                       this->OnDestroy.Clear();
                       DelayDestroyQueue::Of<TEntity>().Add(life);
                   });
    }

    /// Whether `DelayDestroy` has been called in this life. `OnDestroy` has then been raised.
    bool IsDelayDestroying() const { return _queuedLife != nullptr; }

    /// Whether it is too late to subscribe to `OnDestroy`.
    bool IsDestructionAnnounced() const {
        return this->IsDestroying() || this->IsDestroyed() || IsDelayDestroying();
    }

    // The frame loop drains the actors' queue, and no other.
    static int GetDelayDestroyQueueCount() { return DelayDestroyQueue::Of<TEntity>().GetCount(); }
    static void ApplyDelayDestroy(int count) { DelayDestroyQueue::Of<TEntity>().Apply(count); }
    static void ApplyAllDelayDestroy() { DelayDestroyQueue::Of<TEntity>().ApplyAll(); }

protected:
    /// Takes the next id. There is a root object if the define names a template or components.
    void DoInit(const TDefine& define, Transform* parent, bool active) {
        InitWithoutView(define);
        CreateView(parent, active);
    }

    /// Takes the next id too, and leaves the entity without parent, root object and template.
    void InitWithoutView(const TDefine& define) {
        Entity<TEntity, TDefine>::DoInit(define, LogicUniqueId::NewId());
        SetTemplateScale(define.TemplateScale);
    }

    void DoAfterInit() override {
        AttachComponents([this](Engine::Component& component) {
            if (auto* bound = dynamic_cast<EntityComponent<TEntity>*>(&component)) {
                bound->Init(static_cast<TEntity&>(*this));
                _components.emplace_back(bound);
            }
        });
    }

    void DoBeforeDestroy() override {
        const ScopeExit forget([this] { _components.clear(); });
        for (const auto& component : _components) {
            if (component) {
                component->Destroy();
            }
        }
    }

    void DoDestroy() override { FreeView(); }

private:
    const GameDefine& GetGameDefine() const final {
        return static_cast<const GameDefine&>(this->GetBaseDefine());
    }
    void RaiseBeforeTemplateChanged() final {
        OnBeforeTemplateChanged(static_cast<TEntity&>(*this));
    }
    void RaiseAfterTemplateChanged() final { OnAfterTemplateChanged(static_cast<TEntity&>(*this)); }

    std::vector<Ref<EntityComponent<TEntity>>> _components;
    /// A handle, so that it reads as null again in the object's next life.
    Handle<EntityBase> _queuedLife;
};

} // namespace Wallkeep::AppCore
