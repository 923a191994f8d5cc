/*
 * Builds trees of scene objects from JSON descriptions and copies existing trees. Both go through
 * `BuildTemplate`, which keeps the new root marked as a template, and so inactive, while it is
 * filled, and destroys it on failure. `Loader` and `Copier` first make the objects and components
 * and then fill in the fields, so that a reference may point to a part that comes later. Reference
 * fields end up in `ReadReference` and `WriteReference`, which find the `References` of the
 * running load or copy in the context of the reader or writer.
 */
#include "platform/engine/scene_template.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "base/value_io.h"

namespace Wallkeep::Engine {

namespace {

/// The context of `Ref` fields. A description spells them as paths from `Root`; on their way into a
/// copy they are positions in `Targets`.
struct References {
    // Set for a load and null for a copy; `ReadReference` tells the two spellings apart by it.
    SceneObject* Root = nullptr;
    // Grows as `WriteReference` writes fields; the number it writes is the index of the entry
    // here.
    std::vector<Object*> Targets;
    // From a part of the original to its counterpart, for objects, transforms and components
    // alike.
    std::unordered_map<const Object*, Object*> Copies;
};

// The cast is unchecked, so whoever reads or writes reference fields must pass a `References` as
// the context and nothing else.
References& ReferencesOf(void* context) {
    return Require(static_cast<References*>(context), "The template of a reference");
}

/// The paths from the root of every object below `transform`, which begins `path`.
void CollectPaths(const Transform& transform, const std::string& path,
                  std::vector<std::string>& paths) {
    for (const Transform* child : transform.GetChildren()) {
        const std::string& name = child->GetSceneObject().GetName();
        // A child "Door" with a child "Handle" gives "Door" and "Door/Handle". The root's own name
        // is never part of a path.
        const std::string childPath = path.empty() ? name : Format("{0}/{1}", path, name);
        paths.push_back(childPath);
        CollectPaths(*child, childPath, paths);
    }
}

// An empty path means the root. `accepts` stands for the class of the field: the object itself is
// tried first, then its transform, then its components in their order, and the first match wins.
Object* ResolvePath(SceneObject& root, const ValueReader& reader, bool (*accepts)(const Object&)) {
    const std::string_view path = reader.ReadString();
    Transform* transform = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
    if (!transform) {
        // Gathered only on failure, to offer the nearest existing path in the message.
        std::vector<std::string> paths;
        CollectPaths(root.GetTransform(), "", paths);
        reader.Fail(Format("there is no object at '{0}'{1}", ShownName{path},
                           OfferNearestPath(path, paths, "")));
    }
    SceneObject& object = transform->GetSceneObject();
    if (accepts(object)) {
        return &object;
    }
    if (accepts(*transform)) {
        return transform;
    }
    for (Component* component : object.GetComponentsInChildren<Component>()) {
        // The search also returns components of descendants, which the path does not name, so they
        // are passed over.
        if (&component->GetSceneObject() == &object && accepts(*component)) {
            return component;
        }
    }
    reader.Fail(
        Format("the object at '{0}' has no component of the field's class", ShownName{path}));
}

/// The names that a component's `Type` may give: the registered components that can be made.
std::vector<std::string_view> GetComponentClassNames() {
    std::vector<std::string_view> names;
    for (const auto& module : TypeRegistry::Instance().GetModules()) {
        for (const auto& type : module->GetTypes()) {
            // The same conditions as in `BuildComponent`, so that a name offered in a message
            // would be accepted there.
            if (type->Is<Component>() && type->CanCreate()) {
                names.emplace_back(type->GetFullName());
            }
        }
    }
    return names;
}

/// The members that describe the object itself.
struct ObjectDescription {
    static void DescribeFields(FieldTable<ObjectDescription>& fields) {
        WALLKEEP_FIELD(fields, Name);
        WALLKEEP_FIELD(fields, Active);
        WALLKEEP_FIELD(fields, Layer);
        WALLKEEP_FIELD(fields, Position);
        WALLKEEP_FIELD(fields, Rotation);
        WALLKEEP_FIELD(fields, Scale);
    }

    std::string Name;
    bool Active = true;
    int Layer = 0;
    Vector3 Position;
    Vector3 Rotation;
    Vector3 Scale = Vector3::One;
};

/// "Children[1].Components[0]": where a part of the description stands, from its root ("").
std::string JoinPath(std::string_view path, std::string_view step) {
    // An index joins without a dot: "Children" and "[1]" give "Children[1]", and "Name" after that
    // gives "Children[1].Name".
    return path.empty() || step.starts_with('[') ? Format("{0}{1}", path, step)
                                                 : Format("{0}.{1}", path, step);
}

/// The members of an object that the loader reads itself, beside those of `ObjectDescription`.
constexpr std::string_view TreeMembers[] = {"Components", "Children"};
/// The members of a component that the loader reads itself, beside the component's fields.
constexpr std::string_view ComponentMembers[] = {"Type", "Enabled"};

/// Passes on the unknown keys of one part of a description (an object, a component) with the
/// path from the root, except the members that the loader reads itself, which it offers among the
/// choices for the part's own keys.
class PartKeys final : public UnknownKeyListener {
public:
    PartKeys(UnknownKeyListener& target, std::string_view path,
             std::span<const std::string_view> loaderMembers)
        : _target(target), _partPath(path), _loaderMembers(loaderMembers) {}

    void OnUnknownKey(std::string_view path, std::span<const std::string_view> fields) override {
        // A dot or bracket means that the key lies inside a value of the part, as in "Position.w".
        // It cannot be one of the loader's members, and its choices are those of the inner value,
        // so they are passed on unchanged.
        const bool isOwnKey = path.find_first_of(".[") == std::string_view::npos;
        if (!isOwnKey) {
            _target.OnUnknownKey(JoinPath(_partPath, path), fields);
            return;
        }
        // These keys are unknown to the record being read, but the loader reads them separately,
        // so they are no mistake.
        if (std::ranges::find(_loaderMembers, path) != _loaderMembers.end()) {
            return;
        }
        // With the loader's members among the choices, a misspelt "Children" can be matched to the
        // right name too.
        std::vector<std::string_view> choices(fields.begin(), fields.end());
        choices.insert(choices.end(), _loaderMembers.begin(), _loaderMembers.end());
        _target.OnUnknownKey(JoinPath(_partPath, path), choices);
    }

private:
    UnknownKeyListener& _target;
    // A view, so the path must outlive the listener. `SetOwnValues` and `ReadComponent` keep the
    // listener as a local while their caller holds the path.
    std::string_view _partPath;
    std::span<const std::string_view> _loaderMembers;
};

void ReadFields(const Json& values, const RecordInfo& fields, Component& component,
                References& references, UnknownKeyListener* unknownKeys = nullptr) {
    // The cast to `void*` yields the start of the complete object, which is what the record of the
    // concrete class describes. A `Component*` may point elsewhere in it when the class has
    // several bases.
    values.Read(
        [&](const ValueReader& reader) { fields.Read(reader, dynamic_cast<void*>(&component)); },
        {.Context = &references, .UnknownKeys = unknownKeys});
}

/// Tells `unknownKeys` of every member of a component's description that is not the loader's own
/// and that `isUnknown` takes, as keys that name none of `fields`.
template <class IsUnknown>
void TellMembers(const Json& description, const std::string& path,
                 std::span<const std::string_view> fields, UnknownKeyListener& unknownKeys,
                 IsUnknown&& isUnknown) {
    // `TellMisspeltType` may come here with a description that is no object and so has no members
    // to tell of.
    if (!description.IsObject()) {
        return;
    }
    for (const JsonMember& member : description.GetMembers()) {
        if (std::ranges::find(ComponentMembers, member.Name) == std::end(ComponentMembers) &&
            isUnknown(member.Name)) {
            unknownKeys.OnUnknownKey(JoinPath(path, member.Name), fields);
        }
    }
}

/// Runs `read` so that a failure names the path to what it read.
template <class Read>
void ReadWithin(const std::string& path, Read&& read) {
    // The root has no path of its own, so its failures begin with the member's name.
    if (path.empty()) {
        read();
    } else {
        ReadAt(path, read);
    }
}

/// Visits the elements of the member `name`, if it is there. Null reads as absent.
template <class Visit>
void ForEachElement(const Json& description, const std::string& path, std::string_view name,
                    Visit&& visit) {
    const Json* elements = description.Find(name);
    if (!elements || elements->IsNull()) {
        return;
    }
    const std::string listPath = JoinPath(path, name);
    std::size_t count = 0;
    // Only the access to the list is wrapped, so a member that is no list fails under its own
    // path. The visits stay outside, because they are given full paths from the root and wrap
    // their reads in those; nested here, the path would appear twice.
    ReadWithin(listPath, [&] { count = elements->GetElements().size(); });
    for (std::size_t index = 0; index < count; ++index) {
        visit(elements->GetElements()[index], JoinPath(listPath, Format("[{0}]", index)));
    }
}

} // namespace

/// Builds the whole tree before it reads any field, since references may point ahead. A failure
/// names the path to the bad member: "Children[1].Position.x: expected a number, found a string".
class SceneTemplate::Loader {
public:
    explicit Loader(UnknownKeyListener* unknownKeys) : _unknownKeys(unknownKeys) {}

    void Load(const Json& description, SceneObject& root) {
        BuildObject(description, root, "");
        References references{.Root = &root};
        // The objects and components all exist by now, so a path resolves no matter where in the
        // description its target stands.
        for (const auto& [component, values, path] : _components) {
            ReadWithin(path, [&] { ReadComponent(*component, *values, path, references); });
        }
    }

private:
    struct ComponentValues {
        Component* Target = nullptr;
        // Points into the description given to `Load`, which must stay in place until the second
        // pass is over.
        const Json* Values = nullptr;
        std::string Path;
    };

    void BuildObject(const Json& description, SceneObject& object, const std::string& path) {
        // Covers the object's own members only. Components and children name their own full paths.
        ReadWithin(path, [&] { SetOwnValues(description, object, path); });
        ForEachElement(description, path, "Components",
                       [&](const Json& component, const std::string& componentPath) {
                           BuildComponent(component, object, componentPath);
                       });
        ForEachElement(
            description, path, "Children", [&](const Json& child, const std::string& childPath) {
                // The child is created under its parent straight away. As the root is a template,
                // it stays inactive, and its name is set by the nested call.
                BuildObject(child, SceneObject::Create("", &object.GetTransform()), childPath);
            });
    }

    void SetOwnValues(const Json& description, SceneObject& object, const std::string& path) {
        std::optional<PartKeys> keys;
        if (_unknownKeys) {
            keys.emplace(*_unknownKeys, path, TreeMembers);
        }
        // Reads all the members before the object is touched, so a bad one leaves the object
        // unchanged.
        const auto own =
            description.As<ObjectDescription>({.UnknownKeys = keys ? &*keys : nullptr});
        // Layers 0 to 31 pass; 32 fails here with the member's name in the path, before `SetLayer`
        // could throw without it.
        if (own.Layer < 0 || own.Layer >= SceneObject::LayerCount) {
            // Through the path, so that a child's layer reads "Children[1].Layer: ...".
            ReadAt("Layer",
                   [&] { throw InvalidDataException(Format("there is no layer {0}", own.Layer)); });
        }
        object.SetName(own.Name);
        object.SetActive(own.Active);
        object.SetLayer(own.Layer);
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(own.Position);
        transform.SetLocalEulerAngles(own.Rotation);
        transform.SetLocalScale(own.Scale);
    }

    void BuildComponent(const Json& description, SceneObject& object, const std::string& path) {
        // Filled in by the function below, which either leaves a usable type here or throws.
        const TypeInfo* type = nullptr;
        ReadWithin(JoinPath(path, "Type"), [&] {
            // A description that is no object counts as one without a `Type` and fails with the
            // same message.
            const Json* typeName = description.IsObject() ? description.Find("Type") : nullptr;
            if (!typeName || typeName->IsNull()) {
                TellMisspeltType(description, path);
                throw InvalidDataException("the member is missing; it names the component's class");
            }
            const auto name = typeName->As<std::string>();
            type = TypeRegistry::Instance().Find(name);
            if (!type || !type->Is<Component>() || !type->CanCreate()) {
                throw InvalidDataException(
                    Format("'{0}' is no registered component{1}", ShownName{name},
                           OfferNearest(name, GetComponentClassNames(), "")));
            }
        });
        // The object is part of a template and inactive, so the component does not start yet. That
        // leaves time to set its switch here and its fields in the second pass.
        Component& component = object.AddComponent(*type);
        // When the member is absent or null, the component keeps the state it was made with.
        if (const Json* enabled = description.Find("Enabled"); enabled && !enabled->IsNull()) {
            ReadWithin(JoinPath(path, "Enabled"),
                       [&] { component.SetEnabled(enabled->As<bool>()); });
        }
        // The fields have to wait, since their references may name objects that are not built yet.
        _components.push_back({&component, &description, path});
    }

    /// A component without a `Type` most likely has it misspelt: said before the failure.
    void TellMisspeltType(const Json& description, const std::string& path) const {
        if (_unknownKeys) {
            // Only keys that resemble "Type" are told of, since the failure that follows ends the
            // load before the component's other keys are looked at.
            TellMembers(description, path, ComponentMembers, *_unknownKeys,
                        [](std::string_view key) {
                            static constexpr std::string_view Type[] = {"Type"};
                            return !NearestNames(key, Type).empty();
                        });
        }
    }

    void ReadComponent(Component& component, const Json& values, const std::string& path,
                       References& references) const {
        const RecordInfo* const fields = component._class.Fields;
        if (!fields) {
            // Without a field record nothing can be read, so the members other than `Type` and
            // `Enabled` are all unknown.
            if (_unknownKeys) {
                TellMembers(values, path, ComponentMembers, *_unknownKeys,
                            [](std::string_view) { return true; });
            }
            return;
        }
        std::optional<PartKeys> keys;
        if (_unknownKeys) {
            keys.emplace(*_unknownKeys, path, ComponentMembers);
        }
        ReadFields(values, *fields, component, references, keys ? &*keys : nullptr);
        // Comes after the reading, so a value of the wrong kind is reported before a missing one.
        RequireNeededFields(component, values, *fields);
    }

    static void RequireNeededFields(const Component& component, const Json& values,
                                    const RecordInfo& fields) {
        for (const FieldInfo& field : fields.GetFields()) {
            const auto* needed = field.GetAttributes().Find<NeededField>();
            const Json* value = needed ? values.Find(field.GetName()) : nullptr;
            // An explicit null counts as missing, so a needed reference cannot be met by writing
            // null.
            if (needed && (!value || value->IsNull())) {
                const std::string_view className =
                    component._class.Registered
                        ? std::string_view(component._class.Registered->GetFullName())
                        : std::string_view("component");
                // Adds the field's name to the component's path, which `Load` has already put
                // around this call.
                ReadAt(std::string(field.GetName()), [&] {
                    throw InvalidDataException(
                        Format("{0} {1} needs {2}, and the template gives none",
                               IndefiniteArticle(className), className, needed->Purpose));
                });
            }
        }
    }

    UnknownKeyListener* const _unknownKeys;
    std::vector<ComponentValues> _components;
};

/// Works in the same two passes as `Loader`.
class SceneTemplate::Copier {
public:
    void Copy(const SceneObject& original, SceneObject& root) {
        CopyObject(original, root);
        // Runs after the whole tree is copied, when `Copies` knows the counterpart of every part a
        // field may refer to.
        for (const auto& [from, to] : _components) {
            CopyFields(*from, *to);
        }
    }

private:
    void CopyObject(const SceneObject& from, SceneObject& to) {
        // Written directly, without the setters: the copy is inactive as part of a template, and
        // `Instantiate` works out the activity of the whole tree at the end.
        to._name = from._name;
        to._isActive = from._isActive;
        to._layer = from._layer;
        to._transform.SetLocalPosition(from._transform.GetLocalPosition());
        // Copied as a rotation, not through Euler angles as in a description, so nothing is
        // converted.
        to._transform.SetLocalRotation(from._transform.GetLocalRotation());
        to._transform.SetLocalScale(from._transform.GetLocalScale());
        // The object and its transform are entered separately, since a reference may point to
        // either.
        _references.Copies.emplace(&from, &to);
        _references.Copies.emplace(&from._transform, &to._transform);

        for (const auto& component : from._components) {
            // Passing on the class as it is also copies components that were added by C++ type and
            // are not registered.
            Component& copy = to.AddComponent(component->_class);
            copy._isEnabled = component->_isEnabled;
            _references.Copies.emplace(component.get(), &copy);
            // A component without a field record is made anew and keeps its initial values.
            if (component->_class.Fields) {
                _components.emplace_back(component.get(), &copy);
            }
        }
        for (const Transform* child : from._transform.GetChildren()) {
            CopyObject(child->GetSceneObject(), SceneObject::Create("", &to._transform));
        }
    }

    void CopyFields(const Component& from, Component& to) {
        const RecordInfo& fields = *from._class.Fields;
        // The values take a detour through JSON. With no targets so far, the first reference is
        // written as 0 and the next as 1; reading them back takes entries 0 and 1 of `Targets`,
        // which already hold the copies.
        const Json values = Json::Write([&](ValueWriter& writer) {
            writer.Context = &_references;
            fields.Write(writer, dynamic_cast<const void*>(&from));
        });
        ReadFields(values, fields, to, _references);
    }

    // Shared by all components of the copy and never emptied, so a position stays unique
    // throughout. `Root` stays null, which makes `ReadReference` expect positions.
    References _references;
    std::vector<std::pair<const Component*, Component*>> _components;
};

SceneObject& SceneTemplate::Load(const Json& description, UnknownKeyListener* unknownKeys) {
    // The result is still an inactive template. Its children start to count as active when they
    // are moved out from under it, or a copy is made with `Instantiate`.
    return BuildTemplate([&](SceneObject& root) { Loader(unknownKeys).Load(description, root); });
}

SceneObject& SceneTemplate::Instantiate(const SceneObject& original, Transform* parent) {
    if (original.IsDestroyed()) {
        throw ObjectDisposedException("A destroyed scene object cannot be copied.");
    }
    SceneObject& copy = BuildTemplate([&](SceneObject& root) {
        Copier().Copy(original, root);
        // Attached last, so that a copy placed inside the original does not become part of what is
        // being copied, and a failed copy never shows up under the parent.
        root._transform.SetParent(parent);
    });
    // The mark has to go before the refresh, which would otherwise find the tree inactive.
    // Components start here, with their fields and references in place.
    copy._isTemplate = false;
    copy.RefreshActive();
    return copy;
}

SceneObject& SceneTemplate::BuildTemplate(FunctionRef<void(SceneObject& root)> build) {
    SceneObject& root = SceneObject::Create("");
    root._isTemplate = true;
    // Makes the root inactive before anything is added to it, so no component starts half filled.
    root.RefreshActive();
    try {
        build(root);
    } catch (...) {
        // Takes along the children and components made so far; the caller receives just the
        // exception.
        Destroy(root);
        throw;
    }
    return root;
}

Object* SceneTemplate::ReadReference(const ValueReader& reader, bool (*accepts)(const Object&)) {
    if (reader.IsNull()) {
        return nullptr;
    }
    References& references = ReferencesOf(reader.GetOptions().Context);
    // A load reads a path and searches the tree for it; a copy reads a position and takes the
    // target found by `WriteReference`.
    return references.Root ? ResolvePath(*references.Root, reader, accepts)
                           : At(references.Targets, ReadValue<int>(reader));
}

void SceneTemplate::WriteReference(ValueWriter& writer, Object* object) {
    if (!object) {
        writer.WriteNull();
        return;
    }
    References& references = ReferencesOf(writer.Context);
    const auto copy = references.Copies.find(object);
    // The size before the entry is added is the index that the entry gets, so the number must be
    // written first.
    writer.WriteUnsigned(references.Targets.size());
    // A reference inside the copied tree moves to the counterpart. One to an object outside it has
    // no entry in `Copies` and keeps its target, so original and copy share it.
    references.Targets.push_back(copy == references.Copies.end() ? object : copy->second);
}

} // namespace Wallkeep::Engine
