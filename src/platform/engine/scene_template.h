#pragma once

#include "base/codec.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep {
class Json;
}

namespace Wallkeep::Engine {

/// Marks a component's field that every template must give, since the component cannot work
/// without it: `.With(NeededField{"the baked animation that it plays"})`. A template that leaves
/// the field out, or gives null, fails to load, naming the field and what it is for.
struct NeededField {
    std::string_view Purpose;
};

/// Loads and copies trees of scene objects. A tree is written like this, every member optional:
///
///     {"Name": "Spark", "Active": true, "Layer": 0,
///      "Position": {"y": 1}, "Rotation": {"y": 90}, "Scale": {"x": 2, "y": 2, "z": 2},
///      "Components": [{"Type": "Game.Follow", "Enabled": true, "Target": "Body/Head"}],
///      "Children": [{"Name": "Body", "Children": [{"Name": "Head"}]}]}
///
/// `Type` is a name in the type registry, and a component's other members are its fields. A `Ref`
/// field is the path from the root ("" is the root itself) to the object that is or has the target.
class SceneTemplate {
public:
    /// A template: outside the scene, never active, and alive until it is destroyed. A bad
    /// description throws `InvalidDataException` and leaves nothing behind. A member that names
    /// nothing that an object or its component reads is ignored, and told to `unknownKeys` with
    /// the path to it ("Children[1].Components[0].m_animaton"), before any failure of the load.
    static SceneObject& Load(const Json& description, UnknownKeyListener* unknownKeys = nullptr);

    /// A deep copy of a template or any other tree, with the same local values. References into the
    /// tree lead into the copy, others stay. Callbacks run once the copy is complete and in place.
    static SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

private:
    template <class T>
    friend struct Wallkeep::Codec;

    class Copier;
    class Loader;

    /// Null for null. Fails when there is no such object, or nothing on it that `accepts` takes.
    static Object* ReadReference(const ValueReader& reader, bool (*accepts)(const Object&));
    static void WriteReference(ValueWriter& writer, Object* object);
    static SceneObject& BuildTemplate(FunctionRef<void(SceneObject& root)> build);
};

} // namespace Wallkeep::Engine

/// Lets components list `Ref` fields. Only `SceneTemplate` can read and write them.
template <class T>
struct Wallkeep::Codec<Wallkeep::Engine::Ref<T>> {
    static void Read(const ValueReader& reader, Engine::Ref<T>& ref) {
        ref = static_cast<T*>(
            Engine::SceneTemplate::ReadReference(reader, [](const Engine::Object& object) {
                return dynamic_cast<const T*>(&object) != nullptr;
            }));
    }

    static void Write(ValueWriter& writer, const Engine::Ref<T>& ref) {
        Engine::SceneTemplate::WriteReference(writer, ref.GetObject());
    }
};
