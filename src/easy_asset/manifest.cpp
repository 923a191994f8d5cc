#include "easy_asset/manifest.h"

#include <algorithm>
#include <unordered_set>

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"

namespace Wallkeep::EasyAsset {

namespace {

constexpr std::size_t MaxHashDigits = 32;
/// Far above any bundle, and low enough for sums of sizes not to overflow.
constexpr std::int64_t MaxFileSize = std::int64_t{1} << 36;

[[noreturn]] void Refuse(std::string_view what, std::string_view value) {
    throw InvalidDataException(Format("The manifest has a bad {0}: \"{1}\".", what, value));
}

void CheckName(const std::string& name) {
    const std::string path = ReplaceAll(name, "\\", "/");
    const auto isNoStep = [](std::string_view segment) {
        return segment.empty() || segment == ".";
    };
    if (!StaysInsideFolder(name) || std::ranges::any_of(Split(path, '/'), isNoStep)) {
        Refuse("name", name);
    }
}

void CheckHash(const std::string& hash) {
    if (hash.empty() || hash.size() > MaxHashDigits ||
        hash.find_first_not_of("0123456789abcdefABCDEF") != hash.npos) {
        Refuse("hash", hash);
    }
}

} // namespace

void BundleDetails::DescribeFields(FieldTable<BundleDetails>& fields) {
    WALLKEEP_FIELD(fields, m_FileName);
    WALLKEEP_FIELD(fields, m_Crc);
    WALLKEEP_FIELD(fields, m_Hash);
    WALLKEEP_FIELD(fields, m_Dependencies);
}

void AdressesDetails::DescribeFields(FieldTable<AdressesDetails>& fields) {
    WALLKEEP_FIELD(fields, m_BundleName);
    WALLKEEP_FIELD(fields, m_FileName);
    WALLKEEP_FIELD(fields, m_FileSize);
    WALLKEEP_FIELD(fields, m_AssetNames);
    WALLKEEP_FIELD(fields, m_Addresses);
    WALLKEEP_FIELD(fields, m_Scenes);
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(
    std::string_view bundleName) const {
    // With its own stack: a manifest can make the chain as long as it likes.
    struct Visit {
        std::string_view Name;
        std::size_t NextDependency = 0;
    };
    std::vector<Visit> path{{bundleName}};
    std::unordered_set<std::string_view> entered;
    std::vector<std::string> ordered;
    while (true) {
        Visit& visit = path.back();
        const BundleDetails* details = Details.TryGetValue(visit.Name);
        if (details && visit.NextDependency < details->m_Dependencies.size()) {
            const std::string& dependency = details->m_Dependencies[visit.NextDependency++];
            if (entered.insert(dependency).second) {
                path.push_back({dependency});
            }
        } else if (path.size() > 1) {
            ordered.emplace_back(visit.Name);
            path.pop_back();
        } else {
            return ordered;
        }
    }
}

void CompatibilityAssetBundleManifestData::DescribeFields(
    FieldTable<CompatibilityAssetBundleManifestData>& fields) {
    WALLKEEP_FIELD(fields, m_Keys);
    WALLKEEP_FIELD(fields, m_Values);
    WALLKEEP_FIELD(fields, m_Addresses);
    WALLKEEP_FIELD(fields, m_NecessaryPackages);
}

CompatibilityAssetBundleManifestData CompatibilityAssetBundleManifestData::FromJson(
    std::string_view json) {
    auto data = Wallkeep::FromJson<CompatibilityAssetBundleManifestData>(json);
    data.Validate();
    return data;
}

void CompatibilityAssetBundleManifestData::Validate() const {
    std::ranges::for_each(m_Keys, CheckName);
    for (const BundleDetails& details : m_Values) {
        CheckName(details.m_FileName);
        CheckHash(details.m_Hash);
        std::ranges::for_each(details.m_Dependencies, CheckName);
    }
    for (const AdressesDetails& record : m_Addresses) {
        CheckName(record.m_BundleName);
        CheckName(record.m_FileName);
        if (record.m_FileSize < 0 || record.m_FileSize > MaxFileSize) {
            Refuse("file size", std::to_string(record.m_FileSize));
        }
    }
    if (m_NecessaryPackages) {
        std::ranges::for_each(*m_NecessaryPackages, CheckName);
    }
}

AssetBundleManifest CompatibilityAssetBundleManifestData::ToAssetBundleManifest() const {
    AssetBundleManifest manifest;
    for (std::size_t i = 0; i < std::min(m_Keys.size(), m_Values.size()); ++i) {
        manifest.Details.TryAdd(m_Keys[i], m_Values[i]);
    }
    return manifest;
}

void CompatibilityAssetBundleManifestData::SetResults(
    const LogicDictionary<std::string, BundleDetails>& details,
    const LogicDictionary<std::string, AdressesDetails>& addresses) {
    m_Keys.clear();
    m_Values.clear();
    m_Addresses.clear();
    for (const auto& [name, value] : details) {
        m_Keys.push_back(name);
        m_Values.push_back(value);
        m_Addresses.push_back(addresses.Get(name));
    }
}

} // namespace Wallkeep::EasyAsset
