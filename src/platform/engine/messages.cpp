/*
 * Delivers a named message to the components of one scene object and reports when none of them
 * takes it. The object is looked up by name, each of its receivers is tried in turn, and the
 * results are merged into one flag.
 */
#include "platform/engine/messages.h"

#include "base/format.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace Wallkeep::Engine {

namespace {

/// Whether the component has the method, even one that fails.
bool Deliver(Component& component, std::string_view method, const std::string& argument) {
    auto* receiver = dynamic_cast<IMessageReceiver*>(&component);
    bool isTaken = receiver && !component.IsDestroyed();
    if (isTaken) {
        // A throw skips the assignment, so the flag keeps its true and the failure isn't also
        // logged as a missing receiver.
        Log::Guard([&] { isTaken = receiver->ReceiveMessage(method, argument); });
    }
    return isTaken;
}

} // namespace

void SendMessage(std::string_view objectName, std::string_view method,
                 const std::string& argument) {
    bool isTaken = false;
    if (SceneObject* object = World::Instance().Find(objectName)) {
        for (Component* component : object->GetComponentsInChildren<Component>()) {
            // The search also returns components of descendants, which must not get the message.
            if (&component->GetSceneObject() == object) {
                isTaken |= Deliver(*component, method, argument);
            }
        }
    }
    if (!isTaken) {
        Log::Error(Format("The message {0} to '{1}' has no receiver.", method, objectName));
    }
}

} // namespace Wallkeep::Engine
