#include "platform/bundles/asset_bundle.h"

#include "base/exception.h"
#include "base/process_state.h"

namespace Wallkeep::Bundles {

namespace {

struct LoadedBundles {
    std::vector<std::weak_ptr<AssetBundle>> All;
};

void WriteSize(MemoryStream& stream, std::size_t size) {
    stream.WriteLittleEndian(static_cast<std::uint32_t>(size));
}

void WriteText(MemoryStream& stream, std::string_view text) {
    WriteSize(stream, text.size());
    stream.Write(AsBytes(text));
}

std::string ReadText(MemoryStream& stream) {
    return std::string(AsText(stream.Read(stream.ReadLittleEndian<std::uint32_t>())));
}

} // namespace

Bytes AssetBundle::BuildContent(std::string_view name, std::span<const PackedFile> files) {
    MemoryStream content;
    WriteText(content, name);
    WriteSize(content, files.size());
    std::size_t offset = 0;
    for (const PackedFile& file : files) {
        WriteText(content, file.Path);
        content.WriteLittleEndian(ToUnderlying(GetAssetKind(file.Path)));
        WriteSize(content, offset);
        WriteSize(content, file.Content.size());
        offset += file.Content.size();
    }
    for (const PackedFile& file : files) {
        content.Write(file.Content);
    }
    return CopyBytes(content.GetBytes());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromContent(Bytes content) {
    const std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(content)));
    auto& loaded = ProcessWide<LoadedBundles>::Get().All;
    std::erase_if(loaded, [](const auto& other) { return other.expired(); });
    loaded.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path,
                                                       std::optional<std::uint32_t> crc) {
    BundleLoad load(path, crc);
    load.Finish();
    return load.GetBundle();
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
    for (const auto& known : ProcessWide<LoadedBundles>::Get().All) {
        if (auto bundle = known.lock(); bundle && bundle->_name == name) {
            return bundle;
        }
    }
    return nullptr;
}

AssetBundle::AssetBundle(Bytes content) : _content(std::move(content)) {
    ReadIndex();
    OfferScenes();
}

Engine::Object* AssetBundle::LoadAsset(std::string_view path, Engine::AssetType type) {
    const auto found = _entries.find(path);
    if (found == _entries.end() || found->second.Kind == AssetKind::Scene) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.Asset || !entry.Asset->Get()) {
        entry.Asset = std::make_unique<LoadedAsset>(path, entry.Kind, GetFile(entry));
    }
    Engine::Object* const asset = entry.Asset->Get();
    return type.Accepts(*asset) ? asset : nullptr;
}

void AssetBundle::ReadIndex() {
    _name = ReadText(_content);
    std::uint64_t endOfFiles = 0;
    for (auto left = _content.ReadLittleEndian<std::uint32_t>(); left > 0; --left) {
        std::string path = ReadText(_content);
        Entry entry;
        entry.Kind = AssetKind{_content.ReadLittleEndian<std::uint8_t>()};
        entry.Offset = _content.ReadLittleEndian<std::uint32_t>();
        entry.Length = _content.ReadLittleEndian<std::uint32_t>();

        // Files that overlapped would let a small bundle claim any amount of memory.
        const bool isSound = entry.Kind <= AssetKind::Clip && entry.Offset >= endOfFiles;
        endOfFiles = std::uint64_t{entry.Offset} + entry.Length;
        if (!isSound || !_entries.emplace(std::move(path), std::move(entry)).second) {
            throw InvalidDataException("A bundle's index has a bad entry.");
        }
    }
    if (endOfFiles > _content.GetRemainingBytes().size()) {
        throw InvalidDataException("A bundle's index points past its content.");
    }
}

void AssetBundle::OfferScenes() {
    for (const auto& [path, entry] : _entries) {
        if (entry.Kind == AssetKind::Scene) {
            _scenes.push_back(std::make_shared<Engine::SceneSource>(
                Engine::SceneSource{path, std::string(AsText(GetFile(entry)))}));
            Engine::SceneManager::Instance().AddSource(_scenes.back());
        }
    }
}

ByteSpan AssetBundle::GetFile(const Entry& entry) const {
    return Slice(_content.GetRemainingBytes(), entry.Offset, entry.Length);
}

void BundleLoad::DoBlock(ByteSpan block) {
    // Grown as blocks arrive: the size that the header states is not to be trusted.
    _content.insert(_content.end(), block.begin(), block.end());
}

void BundleLoad::DoEnd() {
    _content.shrink_to_fit();
    _bundle = AssetBundle::LoadFromContent(std::move(_content));
}

} // namespace Wallkeep::Bundles
