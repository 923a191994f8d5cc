#pragma once

#include <cstdint>

#include "base/checks.h"
#include "base/small_vector.h"
#include "common/pools/poolable_object.h"
#include "fight_core/quad_tree/quad_object.h"

namespace Wallkeep::AppCore {

class QuadNode;

/// The pooled form in which an object is filed. It reads the object's id, kinds and the address
/// of its rectangle once, so that a search makes no call into the object.
class QuadEntity final : public IPoolableObject {
public:
    static QuadEntity* Create(IQuadObject& quadObject);
    /// Takes it out of no tree: the owner removes it first.
    void Destroy();

    void DoInit(IQuadObject& quadObject);

    IQuadObject& GetQuadObject() const { return Require(_quadObject, "The filed object"); }
    std::int64_t GetObjectId() const { return _objectId; }
    QuadKinds GetKinds() const { return _kinds; }
    /// Where the object is now, which need not be where it was filed.
    const QuadRect& GetQuadRect() const { return *_quadRect; }

    /// The leaves that hold the entity, in filing order.
    const SmallVector<QuadNode*, 4>& GetParents() const { return _parents; }

private:
    friend QuadNode;
    friend class QuadTree;

    void DoDestroy() override;

    const QuadRect* _quadRect = nullptr;
    IQuadObject* _quadObject = nullptr;
    std::int64_t _objectId = 0;
    QuadKinds _kinds = AnyQuadKind;
    /// Within the entity, so that a removal need not fetch them from elsewhere.
    SmallVector<QuadNode*, 4> _parents;
};

} // namespace Wallkeep::AppCore
