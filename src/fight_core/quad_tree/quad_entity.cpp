/*
 * Rents entities from the object pool and gives them back, caching on the way in what searches
 * read.
 */
#include "fight_core/quad_tree/quad_entity.h"

#include "common/pools/object_pool.h"

namespace Wallkeep::AppCore {

QuadEntity* QuadEntity::Create(IQuadObject& quadObject) {
    return ObjectPool::Instance().Rent<QuadEntity>(quadObject);
}

void QuadEntity::Destroy() {
    ObjectPool::Instance().Return(this);
}

void QuadEntity::DoInit(IQuadObject& quadObject) {
    _quadObject = &quadObject;
    _objectId = quadObject.GetId();
    // The address, not a copy: later moves of the object show through it.
    _quadRect = &quadObject.GetQuadRect();
    _kinds = quadObject.GetQuadKinds();
}

void QuadEntity::DoDestroy() {
    _quadObject = nullptr;
    _parents.clear();
}

} // namespace Wallkeep::AppCore
