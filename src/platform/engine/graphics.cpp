/*
 * Records instanced draws by frame, reusing the entries of earlier frames. Nothing is cleared when
 * a frame begins: a stored frame number that is out of date makes the list count as empty.
 */
#include "platform/engine/graphics.h"

#include "base/exception.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::Engine {

void Graphics::DrawMeshInstanced(std::string_view mesh, const Material& material,
                                 std::span<const Matrix4x4> matrices,
                                 const MaterialPropertyBlock& properties,
                                 const DrawSettings& settings) {
    if (matrices.size() > MaxInstanceCount) {
        throw ArgumentOutOfRangeException("Too many instances for one draw call.");
    }
    // After three draws in frame 7, the first draw of frame 8 sees an empty list and overwrites
    // entry 0.
    const std::size_t index = GetDrawCalls().size();
    InstancedDrawCall& call = index < _calls.size() ? _calls[index] : _calls.emplace_back();
    call.Mesh = mesh;
    call.MaterialName = material.Name;
    // Reserving the maximum at once means a reused entry need not grow its matrix storage later.
    call.Matrices.reserve(MaxInstanceCount);
    call.Matrices.assign(matrices.begin(), matrices.end());
    call.Properties = properties;
    call.Settings = settings;
    _callCount = index + 1;
    _frame = FrameLoop::Instance().GetFrameCount();
}

std::span<const InstancedDrawCall> Graphics::GetDrawCalls() const {
    return std::span(_calls).first(_frame == FrameLoop::Instance().GetFrameCount() ? _callCount
                                                                                   : 0);
}

} // namespace Wallkeep::Engine
