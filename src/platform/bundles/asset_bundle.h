#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/asset_file.h"
#include "platform/bundles/bundle_file.h"
#include "platform/engine/asset_handle.h"
#include "platform/engine/scene_manager.h"

namespace Wallkeep::Bundles {

struct PackedFile {
    std::string Path;
    Bytes Content;
};

/// A bundle in memory. Its scenes are loadable, and the assets loaded from it exist, for as long as
/// it lives; copies of its templates outlive it. Main thread only.
///
/// The content is an index followed by the files. A text is a u32 length and that many bytes:
///
///     text name   u32 count   for each file:   text path   u8 kind   u32 offset   u32 length
///
/// Offsets count from the end of the index.
class AssetBundle {
public:
    static Bytes BuildContent(std::string_view name, std::span<const PackedFile> files);

    /// Throws `InvalidDataException` for an index that makes no sense.
    static std::shared_ptr<AssetBundle> LoadFromContent(Bytes content);
    /// Null when the file is missing or unsound.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path,
                                                     std::optional<std::uint32_t> crc = {});
    /// A bundle of that name that somebody still holds, or null.
    static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);

    const std::string& GetName() const { return _name; }

    /// The same object for every call. Null when the bundle has no asset of that path and class; a
    /// bad description throws `InvalidDataException`.
    Engine::Object* LoadAsset(std::string_view path, Engine::AssetType type);

private:
    struct Entry {
        AssetKind Kind = AssetKind::Text;
        std::uint32_t Offset = 0;
        std::uint32_t Length = 0;
        std::unique_ptr<LoadedAsset> Asset;
    };

    explicit AssetBundle(Bytes content);

    void ReadIndex();
    void OfferScenes();
    ByteSpan GetFile(const Entry& entry) const;

    /// Its cursor rests at the end of the index.
    MemoryStream _content;
    std::string _name;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<std::shared_ptr<const Engine::SceneSource>> _scenes;
};

/// Loads a bundle file step by step.
class BundleLoad final : public BundleScan {
public:
    using BundleScan::BundleScan;

    /// Null until the load has succeeded.
    const std::shared_ptr<AssetBundle>& GetBundle() const { return _bundle; }

private:
    void DoBlock(ByteSpan block) override;
    void DoEnd() override;

    Bytes _content;
    std::shared_ptr<AssetBundle> _bundle;
};

} // namespace Wallkeep::Bundles
