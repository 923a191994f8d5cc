#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "base/event.h"
#include "platform/engine/object.h"

namespace Wallkeep::Engine {

/// The class of asset that a load asks for.
struct AssetType {
    template <class T>
    static AssetType Of() {
        return {&typeid(T),
                [](const Object& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
    }

    const std::type_info* Id = nullptr;
    bool (*Accepts)(const Object& asset) = nullptr;
};

/// Announces the end of its sender's work, once. A handler that is added when the sender is done
/// already is called at once.
template <class Sender>
class CompletionEvent {
public:
    explicit CompletionEvent(Sender& sender) : _sender(sender) {}

    template <class F>
    void operator+=(F handler) {
        if (_sender.IsDone()) {
            handler(_sender);
        } else {
            _event += std::move(handler);
        }
    }

    void operator-=(Callback<void(Sender&)> handler) { _event -= handler; }

    template <class F>
    Subscription Subscribe(F handler) {
        if (!_sender.IsDone()) {
            return _event.Subscribe(std::move(handler));
        }
        handler(_sender);
        return {};
    }

    void Raise() { _event(_sender); }
    void Clear() { _event.Clear(); }

private:
    Sender& _sender;
    Event<Sender&> _event;
};

/// An asset load that has been started.
class IAssetHandle {
public:
    virtual ~IAssetHandle() = default;

    /// Whether the load has ended, well or badly.
    virtual bool IsDone() const = 0;
    /// Null until the load is done, and after a failure.
    virtual Object* GetAssetObject() const = 0;
    virtual std::string GetOwnerBundleName() const = 0;
    /// Finishes the load now.
    virtual void WaitForAsyncComplete() = 0;
    /// Gives the handle back to the asset system. Dropping it does not.
    virtual void Release() = 0;

    CompletionEvent<IAssetHandle> Completed{*this};
};

} // namespace Wallkeep::Engine
