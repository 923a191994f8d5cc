#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/concurrent_event.h"
#include "base/record.h"
#include "common/containers/container_codecs.h"
#include "common/core/singleton.h"
#include "common/defines/config_source.h"
#include "common/text/profiler_marker.h"

namespace Wallkeep::inline Common2 {

class IConfigItem;

/// Reads configuration files by name, for any thread. A missing file gives null after an error
/// line; a bad one throws `InvalidDataException` naming the file and the member. A key that names
/// no field of its record is ignored, and logged as a warning each time the file is read as an
/// object: it is content, where such a key is most likely a slip.
///
/// With `cache`, every caller shares one object until `Stop`, and a file that was first read as
/// another type gives null. Without it, each call makes a new object. A shared object is read once,
/// so its keys are said once; `OnReadWithWarnings` tells of each read of it.
class ConfigManager : public Singleton<ConfigManager> {
public:
    ConfigManager();
    ~ConfigManager();

    /// Belongs to start-up, like `SetConfigSerializerProvider`: neither takes the lock.
    void Start(std::shared_ptr<IConfigLoader> loader,
               std::shared_ptr<IConfigSerializer> serializer);
    /// Empties the cache and drops the loader.
    void Stop();

    const std::shared_ptr<IConfigSerializerProvider>& GetConfigSerializerProvider() const {
        return _configSerializerProvider;
    }
    void SetConfigSerializerProvider(std::shared_ptr<IConfigSerializerProvider> provider);

    /// `T` is anything with a `Codec`: a record, a list of rows, a map by name.
    template <class T>
    std::shared_ptr<T> Get(std::string_view file, bool cache) {
        return std::static_pointer_cast<T>(Get(file, ConfigType::Of<T>(), cache));
    }
    std::shared_ptr<void> Get(std::string_view file, const ConfigType& type, bool cache);
    /// Like `Get`, but a missing file gives null without the error line: for a caller that says
    /// it itself, so that one mistake is said once.
    template <class T>
    std::shared_ptr<T> TryGet(std::string_view file, bool cache) {
        return std::static_pointer_cast<T>(TryGet(file, ConfigType::Of<T>(), cache));
    }
    std::shared_ptr<void> TryGet(std::string_view file, const ConfigType& type, bool cache);
    /// A cached `Get` of a file whose keys that name no field have been said: the file, how many,
    /// and whether they were said in this very call. Keys are said once, but whatever reads the
    /// file again plays without them again. Raised on the reading thread.
    ConcurrentEvent<std::string_view, int, bool> OnReadWithWarnings;
    /// Like `Get`, for a file that content must have: a missing one throws
    /// `InvalidDataException` ("Runs.json is missing."), which alone says it.
    template <class T>
    std::shared_ptr<T> GetRequired(std::string_view file, bool cache) {
        std::shared_ptr<T> config = TryGet<T>(file, cache);
        if (!config) {
            ThrowMissingFile(file);
        }
        return config;
    }
    /// The file as a document tree.
    std::shared_ptr<const Json> Get(std::string_view file, bool cache);
    /// Whether the loader has the file; a missing one is no error here.
    bool Exists(std::string_view file);
    /// The loader's files in `folder` and below it; none when it cannot list them.
    std::optional<std::vector<std::string>> ListFiles(std::string_view folder);
    /// The end of a message that says `file` is missing: where the loader has a file whose name
    /// differs from it only in letter case, "; did you mean clienthalodefines.json? File names are
    /// case-sensitive."; else `otherwise`.
    std::string OfferFileInOtherCase(std::string_view file, std::string_view otherwise = ".");

    /// A new `T` on every call, made from the file's tree; it is the tree that is cached.
    template <class T>
    std::shared_ptr<T> Create(std::string_view file, bool cache) {
        return std::static_pointer_cast<T>(Create(file, ConfigType::Of<T>(), cache));
    }

private:
    /// Whether a read logs the error line for a missing file.
    enum class MissingFile { IsLogged, IsQuiet };

    [[noreturn]] void ThrowMissingFile(std::string_view file);
    std::shared_ptr<void> Read(std::string_view file, const ConfigType& type, bool cache,
                               MissingFile missing);
    std::shared_ptr<void> Create(std::string_view file, const ConfigType& type, bool cache);
    std::optional<std::string> LoadConfigRawData(std::string_view file,
                                                 MissingFile missing = MissingFile::IsLogged);
    IConfigSerializer& GetSerializer(std::string_view file);
    /// Null for a missing file.
    IConfigItem* FindOrLoadItem(std::string_view file,
                                FunctionRef<std::unique_ptr<IConfigItem>(std::string_view)> parse,
                                MissingFile missing = MissingFile::IsLogged);
    /// Raises `OnReadWithWarnings` for a cached read that said `said` keys.
    void TellWarnings(std::string_view file, int said);

    /// Re-entrant: a record's setter may read another file.
    std::recursive_mutex _lock;
    std::map<std::string, std::unique_ptr<IConfigItem>, std::less<>> _items;
    /// How many keys were said of each cached file that had any.
    std::map<std::string, int, std::less<>> _warnings;
    std::shared_ptr<IConfigLoader> _configLoader;
    std::shared_ptr<IConfigSerializerProvider> _configSerializerProvider;
    ProfilerMarker _getConfigObjectMarker;
    ProfilerMarker _loadConfigRawDataMarker;
};

} // namespace Wallkeep::inline Common2
