#include "fight_core/quad_tree/quad_entity.h"

#include "common/pools/object_pool.h"
#include "fight_core/quad_tree/quad_node.h"

namespace Wallkeep::AppCore {

bool QuadNodeEqualityComparer::Equals(const QuadNode* x, const QuadNode* y) {
    return x->GetId() == y->GetId();
}

std::int32_t QuadNodeEqualityComparer::GetHashCode(const QuadNode* node) {
    return node->GetId();
}

QuadEntity* QuadEntity::Create(IQuadObject& quadObject) {
    return ObjectPool::Instance().Rent<QuadEntity>(quadObject);
}

void QuadEntity::Destroy() {
    ObjectPool::Instance().Return(this);
}

void QuadEntity::DoInit(IQuadObject& quadObject) {
    _quadObject = &quadObject;
    _objectId = quadObject.GetId();
    _quadRect = &quadObject.GetQuadRect();
}

void QuadEntity::DoDestroy() {
    _quadObject = nullptr;
    _parents.Clear();
}

} // namespace Wallkeep::AppCore
