#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/logic_dictionary.h"

namespace Wallkeep {
template <class T>
class FieldTable;
}

namespace Wallkeep::EasyAsset {

inline constexpr char ManifestFileName[] = "manifest.json";

struct BundleDetails {
    static void DescribeFields(FieldTable<BundleDetails>& fields);

    /// On the server, beside the manifest.
    std::string m_FileName;
    std::uint32_t m_Crc = 0;
    /// 128 bits, in hexadecimal.
    std::string m_Hash;
    /// The direct ones.
    std::vector<std::string> m_Dependencies;
};

/// What one bundle holds.
struct AdressesDetails {
    /// The project folder whose paths are shortened into asset names.
    static constexpr std::string_view Resources_Path = "Assets/Resource/";
    static constexpr std::size_t Resources_Path_Length = Resources_Path.size();

    static void DescribeFields(FieldTable<AdressesDetails>& fields);

    std::string m_BundleName;
    std::string m_FileName;
    std::int64_t m_FileSize = 0;
    std::vector<std::string> m_AssetNames;
    /// The project path of each of `m_AssetNames`.
    std::vector<std::string> m_Addresses;
    std::vector<std::string> m_Scenes;
};

/// A manifest's bundles by name.
struct AssetBundleManifest {
    /// Direct or not, each after its own. The bundle itself is among them only when a cycle leads
    /// back to it.
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;

    LogicDictionary<std::string, BundleDetails> Details;
};

/// The file "manifest.json" of one version of the content.
struct CompatibilityAssetBundleManifestData {
    static void DescribeFields(FieldTable<CompatibilityAssetBundleManifestData>& fields);

    /// Parses and validates.
    static CompatibilityAssetBundleManifestData FromJson(std::string_view json);

    /// Throws `InvalidDataException` unless the names and hashes are safe to use as local paths.
    void Validate() const;

    /// The first entry of a name wins, and a key without a value is ignored.
    AssetBundleManifest ToAssetBundleManifest() const;

    /// Fills the three tables, in the order of `details`.
    void SetResults(const LogicDictionary<std::string, BundleDetails>& details,
                    const LogicDictionary<std::string, AdressesDetails>& addresses);

    /// The bundle name of each of `m_Values`.
    std::vector<std::string> m_Keys;
    std::vector<BundleDetails> m_Values;
    std::vector<AdressesDetails> m_Addresses;
    /// The bundles that must be present before the game starts. No list is not an empty list: the
    /// launcher then skips its download and preload.
    std::optional<std::vector<std::string>> m_NecessaryPackages;
};

} // namespace Wallkeep::EasyAsset
