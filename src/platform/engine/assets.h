#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "platform/engine/object.h"
#include "platform/engine/rect.h"

// The plain kinds of asset. Whoever loads or makes one owns it; everyone else holds a `Ref`. A
// template is a `SceneObject`.
namespace Wallkeep::Engine {

class Asset : public Object {
public:
    const std::string& GetName() const { return _name; }

protected:
    explicit Asset(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

/// A file's content as it stands, whether text or not.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, Bytes bytes) : Asset(std::move(name)), _bytes(std::move(bytes)) {}

    ByteSpan GetBytes() const { return _bytes; }
    std::string_view GetText() const { return AsText(_bytes); }

private:
    Bytes _bytes;
};

class Sprite final : public Asset {
public:
    explicit Sprite(std::string name, Rect rect = {}) : Asset(std::move(name)), _rect(rect) {}

    /// Its place in the atlas, in pixels.
    Rect GetRect() const { return _rect; }

private:
    Rect _rect;
};

class SpriteAtlas final : public Asset {
public:
    struct Entry {
        static void DescribeFields(FieldTable<Entry>& fields);

        std::string Name;
        Wallkeep::Rect Rect;
    };

    SpriteAtlas(std::string name, std::vector<Entry> entries)
        : Asset(std::move(name)), _entries(std::move(entries)) {}

    /// A new sprite for every call, or null for a name that the atlas does not have.
    std::unique_ptr<Sprite> GetSprite(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

class AudioClip final : public Asset {
public:
    AudioClip(std::string name, float length) : Asset(std::move(name)), _length(length) {}

    /// In seconds.
    float GetLength() const { return _length; }

private:
    float _length;
};

} // namespace Wallkeep::Engine
