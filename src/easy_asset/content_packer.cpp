/*
 * Turns a plan of bundles into packed files and the manifest that lists them. Each plan entry is
 * added in turn: its files are gathered, checked, named and encoded, and its records are stored,
 * all in memory. Only after the last entry are the dependencies and the manifest checked and the
 * output written, so a fault found in any bundle leaves the output folder untouched. The packer is
 * thus used once, with every addition before the write.
 */
#include "easy_asset/content_packer.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "common/crypto/hash.h"
#include "easy_asset/asset_name_build_helper.h"
#include "platform/bundles/asset_bundle.h"

namespace Wallkeep::EasyAsset {

namespace {

namespace fs = std::filesystem;

using Bundles::AssetKind;
using Bundles::PackedFile;

constexpr std::string_view PlanFileName = "bundles.json";

struct BundlePlan {
    static void DescribeFields(FieldTable<BundlePlan>& fields) {
        WALLKEEP_FIELD(fields, Name);
        WALLKEEP_FIELD(fields, Paths);
        WALLKEEP_FIELD(fields, Dependencies);
        WALLKEEP_FIELD(fields, Necessary);
    }

    std::string Name;
    std::vector<std::string> Paths;
    std::vector<std::string> Dependencies;
    bool Necessary = false;
};

// Rethrows a parse failure with the path in front, since the parser sees only text and cannot say
// which file is at fault.
Json ParseFile(std::string_view path, std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const InvalidDataException& failure) {
        throw InvalidDataException(Format("{0}: {1}", path, failure.GetMessage()));
    }
}

class Packer {
public:
    explicit Packer(const std::string& contentFolder) : _folder(contentFolder) {}

    void Add(const BundlePlan& plan) {
        // The bundle name is also the output file's name, so a second bundle of that name, or one
        // named like the manifest, would overwrite another output.
        if (plan.Name == ManifestFileName || _details.ContainsKey(plan.Name)) {
            throw InvalidDataException(Format("The bundle name {0} is taken.", plan.Name));
        }
        AdressesDetails record{.m_BundleName = plan.Name, .m_FileName = plan.Name};
        std::vector<PackedFile> files;
        for (const std::string& address : ListAddresses(plan)) {
            files.push_back({address, ReadAllBytes(JoinInsideFolder(_folder, address))});
            Enter(files.back(), record);
        }

        // The checksum and the hash below are taken from this content before compression, while
        // the recorded size is that of the encoded file. Whoever verifies a bundle must compare
        // each with the matching form.
        const Bytes content = Bundles::AssetBundle::BuildContent(plan.Name, files);
        _outputs.push_back({plan.Name, EncodeBundleFile(content, Bundles::Compression::Lz4)});
        record.m_FileSize = std::ssize(_outputs.back().Content);
        _addresses.Add(plan.Name, std::move(record));
        _details.Add(plan.Name, {.m_FileName = plan.Name,
                                 .m_Crc = Bundles::ComputeCrc(content),
                                 .m_Hash = Hash::Md5(content, CaseOption::Lower),
                                 .m_Dependencies = plan.Dependencies});
        if (plan.Necessary) {
            _necessary.push_back(plan.Name);
        }
    }

    CompatibilityAssetBundleManifestData Write(const std::string& outputFolder) const {
        // Checked here and not in `Add`, because a bundle may depend on one that comes later in
        // the plan.
        CheckDependencies();
        CompatibilityAssetBundleManifestData manifest{.m_NecessaryPackages = _necessary};
        manifest.SetResults(_details, _addresses);
        manifest.Validate();

        for (const PackedFile& output : _outputs) {
            WriteFileAtomically(JoinInsideFolder(outputFolder, output.Path), output.Content);
        }
        // Last, so that it never names a file that is not there yet.
        WriteFileAtomically(JoinInsideFolder(outputFolder, ManifestFileName),
                            AsBytes(ToJson(manifest).ToString(JsonStyle::Indented)));
        return manifest;
    }

private:
    /// Sorted, since a folder lists its files in any order.
    std::set<std::string> ListAddresses(const BundlePlan& plan) const {
        // The set also merges repeats within one bundle, such as a file listed both by itself and
        // through its folder, which would otherwise fail as a taken name.
        std::set<std::string> addresses;
        for (const std::string& path : plan.Paths) {
            const fs::path place = JoinInsideFolder(_folder, path);
            if (!fs::is_directory(place)) {
                addresses.insert(path);
                continue;
            }
            for (const auto& file : fs::recursive_directory_iterator(place)) {
                if (file.is_regular_file()) {
                    // Puts the plan's own path in front again, so the address counts from the
                    // content folder: "ui/a.prefab" found under "Assets/Resource/Lobby" gives
                    // "Assets/Resource/Lobby/ui/a.prefab".
                    addresses.insert((path / file.path().lexically_relative(place)).string());
                }
            }
        }
        return addresses;
    }

    void Enter(const PackedFile& file, AdressesDetails& record) {
        const AssetKind kind = Bundles::GetAssetKind(file.Path);
        // Everything but plain text must parse as JSON. The result is dropped, as the parse only
        // serves to reject a broken file while packing.
        if (kind != AssetKind::Text) {
            ParseFile(file.Path, AsText(file.Content));
        }
        const std::string name = kind == AssetKind::Scene ? Engine::GetAssetFileName(file.Path)
                                                          : AssetNameBuildHelper::GetAssetName(
                                                                record.m_BundleName, file.Path);
        // The names are shared by all bundles, and by scenes and assets alike. Files under
        // "Assets/Resource/" that differ only in their extension can collide here, because the
        // extension is cut off.
        if (!_names.insert(name).second) {
            throw InvalidDataException(Format("{0}: the name {1} is taken.", file.Path, name));
        }
        if (kind == AssetKind::Scene) {
            record.m_Scenes.push_back(name);
        } else {
            // Names and addresses grow together, so one index fits both lists. Scenes enter
            // neither.
            record.m_AssetNames.push_back(name);
            record.m_Addresses.push_back(file.Path);
        }
    }

    void CheckDependencies() const {
        for (const auto& [name, details] : _details) {
            for (const std::string& dependency : details.m_Dependencies) {
                if (!_details.ContainsKey(dependency)) {
                    throw InvalidDataException(
                        Format("{0} depends on {1}, which is no bundle.", name, dependency));
                }
            }
        }
    }

    std::string _folder;
    std::set<std::string> _names;
    LogicDictionary<std::string, BundleDetails> _details;
    LogicDictionary<std::string, AdressesDetails> _addresses;
    std::vector<std::string> _necessary;
    // Holds every encoded bundle until `Write`, so memory use grows with the whole content.
    std::vector<PackedFile> _outputs;
};

} // namespace

CompatibilityAssetBundleManifestData PackContent(const std::string& contentFolder,
                                                 const std::string& outputFolder) {
    const std::string planPath = JoinInsideFolder(contentFolder, PlanFileName);
    const auto plans = ParseFile(planPath, ReadAllText(planPath)).As<std::vector<BundlePlan>>();
    Packer packer(contentFolder);
    for (const BundlePlan& plan : plans) {
        packer.Add(plan);
    }
    return packer.Write(outputFolder);
}

} // namespace Wallkeep::EasyAsset
