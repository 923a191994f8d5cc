/*
 * Reads configuration files by name as typed objects or JSON trees, afresh or through a cache with
 * one item per file name. A read loads the raw text, hands it to the file's serializer and, for
 * objects, collects the keys that named no field; a complaint about the content gets the file's
 * name in front on its way out. `_lock` guards the items and the warning counts, while uncached
 * reads do not take it. `Start` must supply the loader and the serializer before a read needs
 * them, and `Stop` ends the sharing.
 */
#include "common/defines/config_manager.h"

#include "base/checks.h"
#include "base/json.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/config_item.h"
#include "common/defines/content_references.h"

namespace Wallkeep::inline Common2 {
namespace {

class DefaultConfigSerializerProvider final : public IConfigSerializerProvider {
public:
    explicit DefaultConfigSerializerProvider(std::shared_ptr<IConfigSerializer> serializer)
        : _configSerializer(std::move(serializer)) {}

    IConfigSerializer& GetSerializer(std::string_view) override {
        return Require(_configSerializer, "The configuration serializer");
    }

private:
    std::shared_ptr<IConfigSerializer> _configSerializer;
};

/// Runs `read`, and puts the file's name before its complaint about the content, unless the
/// complaint begins with it, as the loader's does ("Maps.json is a folder, not a file.").
template <class Read>
auto NamingFile(std::string_view file, Read read) {
    try {
        return read();
    } catch (const InvalidDataException& failure) {
        // A complaint that already names this file passes unchanged. One from a nested read of
        // another file gets both names: "Maps.json: bad value" met while reading Runs.json becomes
        // "Runs.json: Maps.json: bad value".
        if (failure.GetMessage().starts_with(file)) {
            throw;
        }
        throw InvalidDataException(Format("{0}: {1}", file, failure.GetMessage()),
                                   failure.GetInnerException());
    }
}

/// Runs `read` with a listener for the keys of the file that name no field, and warns once of
/// each: the key is ignored, as a reader always ignores it, but in content it is most likely a
/// slip that changes the game. `said` is how many there were.
template <class Read>
auto WarningOfUnknownKeys(std::string_view file, Read read, int* said = nullptr) {
    // `ReadOptions` only points at this listener, so it must live until `read` returns. A `read`
    // that throws logs none of its keys.
    UnknownKeyMessages unknownKeys{std::string(file)};
    auto object = read(ReadOptions{.UnknownKeys = &unknownKeys});
    for (const std::string& message : unknownKeys.GetMessages()) {
        Logger::Instance().LogWarning("{0}", message);
    }
    if (said) {
        *said = static_cast<int>(unknownKeys.GetMessages().size());
    }
    return object;
}

} // namespace

ConfigManager::ConfigManager()
    : _getConfigObjectMarker(
          ProfilerMarkerFactory::Instance().Create("ConfigManager Convert To ConfigObject")),
      _loadConfigRawDataMarker(
          ProfilerMarkerFactory::Instance().Create("ConfigManager LoadConfigRawData")) {}

ConfigManager::~ConfigManager() = default;

void ConfigManager::Start(std::shared_ptr<IConfigLoader> loader,
                          std::shared_ptr<IConfigSerializer> serializer) {
    _configLoader = std::move(loader);
    // Other content: what was said of the last no longer holds.
    ContentReferences::Instance().ForgetFiles();
    SetConfigSerializerProvider(
        std::make_shared<DefaultConfigSerializerProvider>(std::move(serializer)));
}

void ConfigManager::Stop() {
    // Objects already handed out stay alive through their callers' shared pointers; only the
    // cache's own hold on them ends here.
    const std::lock_guard lock(_lock);
    _items.clear();
    _warnings.clear();
    _configLoader.reset();
}

void ConfigManager::SetConfigSerializerProvider(
    std::shared_ptr<IConfigSerializerProvider> provider) {
    _configSerializerProvider = std::move(provider);
}

std::shared_ptr<void> ConfigManager::Get(std::string_view file, const ConfigType& type,
                                         bool cache) {
    return Read(file, type, cache, MissingFile::IsLogged);
}

std::shared_ptr<void> ConfigManager::TryGet(std::string_view file, const ConfigType& type,
                                            bool cache) {
    return Read(file, type, cache, MissingFile::IsQuiet);
}

std::shared_ptr<void> ConfigManager::Read(std::string_view file, const ConfigType& type, bool cache,
                                          MissingFile missing) {
    return NamingFile(file, [&]() -> std::shared_ptr<void> {
        int said = 0;
        auto object = WarningOfUnknownKeys(
            file,
            [&](const ReadOptions& options) -> std::shared_ptr<void> {
                if (!cache) {
                    const std::optional<std::string> rawData = LoadConfigRawData(file, missing);
                    return rawData ? GetSerializer(file).Deserialize(*rawData, type, options)
                                   : nullptr;
                }
                // The lock ends with this lambda, so the warnings are logged and the event is
                // raised after this read lets go of it. It covers `AsObject` too, as `item` points
                // at something the map owns.
                const std::lock_guard lock(_lock);
                // On a cache hit the callback is not run, so an object that is already kept
                // reports no keys and `said` stays 0; `TellWarnings` then falls back on the stored
                // count.
                IConfigItem* item = FindOrLoadItem(
                    file,
                    [&](std::string_view rawData) {
                        const auto sample = _getConfigObjectMarker.Auto();
                        return std::make_unique<ObjectConfigItem>(rawData, type,
                                                                  GetSerializer(file), options);
                    },
                    missing);
                return item ? item->AsObject(type, options) : nullptr;
            },
            &said);
        // Null means a missing file or an object kept as another type, and neither counts as a
        // read that has warnings to tell.
        if (cache && object) {
            TellWarnings(file, said);
        }
        return object;
    });
}

std::shared_ptr<const Json> ConfigManager::Get(std::string_view file, bool cache) {
    return NamingFile(file, [&]() -> std::shared_ptr<const Json> {
        if (!cache) {
            const std::optional<std::string> rawData = LoadConfigRawData(file);
            return rawData ? std::make_shared<Json>(GetSerializer(file).AsJToken(*rawData))
                           : nullptr;
        }
        const std::lock_guard lock(_lock);
        // If the file was first read as an object, the item found is an `ObjectConfigItem`, and
        // the tree is made from that object rather than from the file's text.
        IConfigItem* item = FindOrLoadItem(file, [&](std::string_view rawData) {
            return std::make_unique<JTokenConfigItem>(rawData, GetSerializer(file));
        });
        return item ? item->AsJToken() : nullptr;
    });
}

bool ConfigManager::Exists(std::string_view file) {
    {
        // The lock covers only the lookup, and the loader is asked after its release. A cached
        // file counts as existing without another load.
        const std::lock_guard lock(_lock);
        if (_items.contains(file)) {
            return true;
        }
    }
    return Require(_configLoader, "The configuration loader").Load(file).has_value();
}

std::optional<std::vector<std::string>> ConfigManager::ListFiles(std::string_view folder) {
    return Require(_configLoader, "The configuration loader").ListFiles(folder);
}

std::string ConfigManager::OfferFileInOtherCase(std::string_view file, std::string_view otherwise) {
    // Only a file whose name differs only in letter case is surely the one meant: the file is
    // named by the code, and a near name is most likely another file that it reads.
    for (const std::string& other : ListFiles("").value_or(std::vector<std::string>())) {
        if (EqualsIgnoreCase(other, file)) {
            return Format("; did you mean {0}? File names are case-sensitive.", ShownName{other});
        }
    }
    return std::string(otherwise);
}

std::shared_ptr<void> ConfigManager::Create(std::string_view file, const ConfigType& type,
                                            bool cache) {
    // `Get` names the file in its own failures, so it stands outside the wrapper below. It has
    // also released its lock before the conversion, which takes the shared tree as const. Each
    // call converts anew, so each call warns of the unknown keys again.
    const std::shared_ptr<const Json> tree = Get(file, cache);
    if (!tree) {
        return nullptr;
    }
    return NamingFile(file, [&] {
        return WarningOfUnknownKeys(
            file, [&](const ReadOptions& options) { return type.Convert(*tree, options); });
    });
}

void ConfigManager::ThrowMissingFile(std::string_view file) {
    throw InvalidDataException(
        Format("{0} is missing{1}", ShownName{file}, OfferFileInOtherCase(file)));
}

// The caller must hold `_lock` for as long as it uses the returned pointer, which the map owns. A
// missing file leaves no entry, so the next request asks the loader again; a `parse` that throws
// leaves none either.
IConfigItem* ConfigManager::FindOrLoadItem(
    std::string_view file, FunctionRef<std::unique_ptr<IConfigItem>(std::string_view)> parse,
    MissingFile missing) {
    if (const auto cached = _items.find(file); cached != _items.end()) {
        return cached->second.get();
    }
    const std::optional<std::string> rawData = LoadConfigRawData(file, missing);
    return rawData ? _items.emplace(file, parse(*rawData)).first->second.get() : nullptr;
}

void ConfigManager::TellWarnings(std::string_view file, int said) {
    int warnings = said;
    {
        const std::lock_guard lock(_lock);
        const auto found = _warnings.find(file);
        // A first read that says 2 keys stores 2 and raises (file, 2, true). A later read of the
        // kept object says 0, finds the stored 2 and raises (file, 2, false).
        if (said > 0) {
            _warnings.insert_or_assign(std::string(file), said);
        } else if (found != _warnings.end()) {
            warnings = found->second;
        }
    }
    if (warnings > 0) {
        OnReadWithWarnings(file, warnings, said > 0);
    }
}

std::optional<std::string> ConfigManager::LoadConfigRawData(std::string_view file,
                                                            MissingFile missing) {
    const auto sample = _loadConfigRawDataMarker.Auto();
    std::optional<std::string> rawData =
        Require(_configLoader, "The configuration loader").Load(file);
    if (!rawData && missing == MissingFile::IsLogged) {
        // The empty second argument leaves the line without a full stop when there is no name to
        // offer.
        Logger::Instance().LogError("Config file not found: {0}{1}", ShownName{file},
                                    OfferFileInOtherCase(file, ""));
    }
    return rawData;
}

IConfigSerializer& ConfigManager::GetSerializer(std::string_view file) {
    return Require(_configSerializerProvider, "The configuration serializer provider")
        .GetSerializer(file);
}

} // namespace Wallkeep::inline Common2
