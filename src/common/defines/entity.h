#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "base/event.h"
#include "common/defines/define.h"
#include "common/pools/pool_class.h"
#include "common/pools/poolable_object.h"

namespace Wallkeep::inline Common2 {

class IEntity {
public:
    virtual ~IEntity() = default;

    virtual std::int64_t GetId() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual void Destroy() = 0;
    virtual void Dispose() = 0;

    /// By id: -1, 0 or 1.
    int CompareTo(const IEntity& other) const;
};

/// The part of `Entity` that does not depend on its types.
class EntityBase : public IPoolableObject, public IEntity {
public:
    std::int64_t GetId() const override { return _id; }
    /// True from the start of `Destroy` until the entity is back in the pool.
    bool IsDestroying() const { return _isDestroying; }
    /// True from the end of `Destroy` until the pool lends the object again.
    bool IsDestroyed() const final { return _isDestroyed; }

    /// Raises `OnDestroy` and then, even when a handler throws, returns the entity to the pool,
    /// which runs the destroy hooks. Does nothing once it has begun.
    void Destroy() override;
    /// Does not destroy the entity.
    void Dispose() override {}

    /// Lets a registered entity class be rented by name; see `TypeModule::Add`.
    template <class T>
    static void MarkType(auto& type) {
        if constexpr (std::is_default_constructible_v<T>) {
            type.With(PoolClass::Of<T>());
        }
    }

protected:
    void InitEntity(const Define& define, std::int64_t id);
    const Define& GetBaseDefine() const { return *_define; }

private:
    virtual void RaiseOnDestroy() = 0;

    // The flags beside the define, so that a frame step that checks them and reads the define
    // fetches one cache line.
    std::shared_ptr<const Define> _define;
    bool _isDestroying = false;
    bool _isDestroyed = false;
    std::int64_t _id = 0;
};

/// The define type whose defines make an entity class; `Entity` marks each of its classes with it,
/// so that a define file can be told which classes its defines may name.
struct EntityDefineTypeAttribute {
    const std::type_info* DefineType = nullptr;
};

/// A pooled object that a define creates; `TEntity` is the class that derives from this one.
///
/// `DefineManager::CreateEntity<TEntity, TDefine>(name, args...)` calls
/// `TEntity::DoInit(const TDefine&, args...)`. `TEntity` declares that, virtual if it has kinds,
/// and calls the `DoInit` below from it.
template <class TEntity, class TDefine>
class Entity : public EntityBase {
public:
    /// Handlers stay attached when the object is reused.
    Event<TEntity&> OnDestroy;

    void DoInit(const TDefine& define, std::int64_t id) { InitEntity(define, id); }

    /// See `TypeModule::Add`.
    template <class T>
    static void MarkType(auto& type) {
        EntityBase::MarkType<T>(type);
        type.With(EntityDefineTypeAttribute{&typeid(TDefine)});
    }

    /// Readable from `DoInit` on, also after `Destroy`.
    const TDefine& GetDefine() const { return static_cast<const TDefine&>(GetBaseDefine()); }

private:
    void RaiseOnDestroy() final { OnDestroy(static_cast<TEntity&>(*this)); }
};

/// Orders entities by id; as a function object it is "less than".
template <class TEntity>
struct EntityComparer {
    static int Compare(const TEntity& x, const TEntity& y) { return x.CompareTo(y); }

    bool operator()(const TEntity* x, const TEntity* y) const { return x->GetId() < y->GetId(); }
};

/// Both the hash and the equality of a container that keys entities by id.
template <class TEntity>
struct EntityEqualityComparer {
    static bool Equals(const TEntity* x, const TEntity* y) { return x->GetId() == y->GetId(); }
    static std::int32_t GetHashCode(const TEntity* entity) {
        const std::int64_t id = entity->GetId();
        return static_cast<std::int32_t>(id ^ (id >> 32));
    }

    bool operator()(const TEntity* x, const TEntity* y) const { return Equals(x, y); }
    std::size_t operator()(const TEntity* entity) const {
        return static_cast<std::uint32_t>(GetHashCode(entity));
    }
};

} // namespace Wallkeep::inline Common2
