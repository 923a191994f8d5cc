#pragma once

#include <typeinfo>

#include "base/callback.h"
#include "base/function_ref.h"

/// The process-wide hub for typed messages. Any thread may call it. Handlers run on the publisher's
/// thread under the hub's one re-entrant lock.
namespace Wallkeep::inline Common2::PubSubSystem {

namespace Detail {

using Handler = Wallkeep::Detail::ErasedCallback;

void Subscribe(const std::type_info& type, Handler handler);
void Unsubscribe(const std::type_info& type, Handler handler);
void ForEachHandler(const std::type_info& type, FunctionRef<void(Handler)> call);

} // namespace Detail

/// Subscribing a handler twice makes it run twice. An empty one is ignored.
template <class Message>
void Subscribe(Callback<void(const Message&)> handler) {
    Detail::Subscribe(typeid(Message), handler.Erase());
}

/// Removes the first subscription of the handler, if there is one, without a walk of the others.
template <class Message>
void Unsubscribe(Callback<void(const Message&)> handler) {
    Detail::Unsubscribe(typeid(Message), handler.Erase());
}

/// Calls the handlers of exactly this type in subscription order. A throw skips the rest and
/// reaches the publisher, as does an `InvalidOperationException` when a handler changes the
/// subscriptions of the type being published.
template <class Message>
void Publish(const Message& message) {
    Detail::ForEachHandler(typeid(Message), [&](Detail::Handler handler) {
        handler.Call<void, const Message&>(message);
    });
}

} // namespace Wallkeep::inline Common2::PubSubSystem
