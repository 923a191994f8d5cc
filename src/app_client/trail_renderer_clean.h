#pragma once

#include <optional>
#include <vector>

#include "platform/engine/trail_renderer.h"

namespace Wallkeep::AppClient {

/// Clears an object's trails whenever it is deactivated. The pool adds it to templates with trails.
class TrailRendererClean final : public Engine::Component {
public:
    using Renders = std::vector<Engine::Ref<Engine::TrailRenderer>>;

    static void DescribeFields(FieldTable<TrailRendererClean>& fields);

    void SetRenders(Renders renders) { _renders = std::move(renders); }
    /// Logs an error, and stops, when there is no list or one of its trails is gone.
    void Clear();

protected:
    void DoDisable() override { Clear(); }

private:
    bool TryClear();

    std::optional<Renders> _renders;
};

} // namespace Wallkeep::AppClient
