#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace Wallkeep::inline Common2 {

/// Receives the samples of its markers. No call may throw.
class IProfiler {
public:
    virtual ~IProfiler() = default;

    virtual void BeginSample(std::uintptr_t handle) = 0;
    virtual void EndSample(std::uintptr_t handle) = 0;
};

/// A named stretch of code, made once and sampled often: `const auto scope = _marker.Auto();`.
class ProfilerMarker {
public:
    /// One sample, from its construction to its end. A marker without a handle takes none.
    class [[nodiscard]] AutoScope {
    public:
        explicit AutoScope(const ProfilerMarker& marker)
            : _handle(marker._handle), _profiler(_handle != 0 ? marker._profiler : nullptr) {
            if (_profiler) {
                _profiler->BeginSample(_handle);
            }
        }
        AutoScope(const AutoScope&) = delete;
        ~AutoScope() {
            if (_profiler) {
                _profiler->EndSample(_handle);
            }
        }

    private:
        std::uintptr_t _handle;
        std::shared_ptr<IProfiler> _profiler;
    };

    /// `handle` means something to the profiler alone, and 0 is none. The profiler is not null.
    ProfilerMarker(std::uintptr_t handle, std::shared_ptr<IProfiler> profiler)
        : _handle(handle), _profiler(std::move(profiler)) {}

    std::uintptr_t GetHandle() const { return _handle; }

    void BeginSample() const { _profiler->BeginSample(_handle); }
    void EndSample() const { _profiler->EndSample(_handle); }
    AutoScope Auto() const { return AutoScope(*this); }

private:
    std::uintptr_t _handle;
    std::shared_ptr<IProfiler> _profiler;
};

class IProfilerMarkerFactory {
public:
    virtual ~IProfilerMarkerFactory() = default;

    virtual ProfilerMarker Create(std::string_view name) = 0;
};

/// Makes markers that measure nothing.
class EmptyProfilerMarkerFactory final : public IProfilerMarkerFactory {
public:
    ProfilerMarker Create(std::string_view) override { return {0, _profiler}; }

private:
    struct EmptyProfiler final : IProfiler {
        void BeginSample(std::uintptr_t) override {}
        void EndSample(std::uintptr_t) override {}
    };

    std::shared_ptr<IProfiler> _profiler = std::make_shared<EmptyProfiler>();
};

namespace ProfilerMarkerFactory {

/// An `EmptyProfilerMarkerFactory` unless the application sets another before markers are made.
IProfilerMarkerFactory& Instance();
void SetInstance(std::shared_ptr<IProfilerMarkerFactory> factory);

} // namespace ProfilerMarkerFactory

} // namespace Wallkeep::inline Common2
