#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/process_state.h"
#include "platform/engine/camera.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/renderer.h"

namespace Wallkeep::Engine {

struct DrawSettings {
    int SubMesh = 0;
    bool CastsShadows = true;
    bool ReceivesShadows = true;
    int Layer = 0;
    /// The only camera that sees the draw; without one, all do.
    Ref<Engine::Camera> Camera;
};

/// One mesh, drawn once for each matrix.
struct InstancedDrawCall {
    std::string Mesh;
    std::string MaterialName;
    std::vector<Matrix4x4> Matrices;
    MaterialPropertyBlock Properties;
    DrawSettings Settings;
};

/// Takes down what is drawn without a renderer, for one frame. Main thread only.
class Graphics {
public:
    static constexpr std::size_t MaxInstanceCount = 1024;

    static Graphics& Instance() { return ProcessWide<Graphics>::Get(); }

    /// Copies its arguments, into storage that later frames use again. Throws
    /// `ArgumentOutOfRangeException` for more than `MaxInstanceCount` matrices.
    void DrawMeshInstanced(std::string_view mesh, const Material& material,
                           std::span<const Matrix4x4> matrices,
                           const MaterialPropertyBlock& properties, const DrawSettings& settings);

    /// The calls of the frame that is running or has just run, in order.
    std::span<const InstancedDrawCall> GetDrawCalls() const;

private:
    std::vector<InstancedDrawCall> _calls;
    /// How many of the calls were made in `_frame`.
    std::size_t _callCount = 0;
    std::int64_t _frame = 0;
};

} // namespace Wallkeep::Engine
