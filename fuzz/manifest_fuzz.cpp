// The input is the text of "manifest.json".
#include <optional>

#include "base/files.h"
#include "easy_asset/packed_bundle_query.h"
#include "fuzz/fuzzer.h"

namespace Wallkeep {
namespace {

struct RemoteService final : EasyAsset::IRemoteService {
    std::string GetRemoteMainURL(std::string_view fileName) const override {
        // The check sits where a file name is about to become part of an address, so it sees the
        // name in the form that the query uses.
        Check(StaysInsideFolder(fileName), "a bundle's file stays inside its folder");
        return std::string(fileName);
    }
    std::string GetRemoteFallbackURL(std::string_view) const override { return {}; }
};

} // namespace

void Fuzz(ByteSpan input) {
    using Manifest = EasyAsset::CompatibilityAssetBundleManifestData;
    Manifest manifest;
    // Optional, so that it can be built inside the guarded call and used after it.
    std::optional<EasyAsset::PackedBundleQuery> query;
    if (!Accepts([&] {
            manifest = Manifest::FromJson(AsText(input));
            query.emplace(manifest, nullptr, RemoteService(), nullptr);
        })) {
        return;
    }
    // Once the manifest has been accepted nothing is forgiven: its own bundle and asset names must
    // be found, and an exception from a lookup is a finding.
    for (const std::string& name : manifest.m_Keys) {
        query->GetBundleDependBundleInfos(name);
    }
    for (const EasyAsset::AdressesDetails& record : manifest.m_Addresses) {
        for (const std::string& asset : record.m_AssetNames) {
            Check(query->GetAssetMainBundleInfo(asset), "every asset has a bundle");
        }
    }
}

} // namespace Wallkeep
