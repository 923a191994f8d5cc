// The input is a definition file, which is read as that of each define type.
#include "base/json.h"
#include "base/process_state.h"
#include "base/type_registry.h"
#include "common/defines/entity_type_define_query.h"
#include "common/register_types.h"
#include "fight_core/register_types.h"
#include "fuzz/fuzzer.h"
#include "models/register_types.h"
#include "roguelike/register_types.h"

namespace Wallkeep {
namespace {

// Built once for the process, since it registers types and collects the define types, neither of
// which depends on the input.
struct FileTypes {
    FileTypes() {
        TypeRegistry& types = TypeRegistry::Instance();
        Common2::RegisterTypes(types);
        AppCore::RegisterTypes(types);
        Models::RegisterTypes(types);
        DuruderuzOdov::RegisterTypes(types);
        const DefaultEntityTypeDefineQuery query{ModuleNames()};
        for (const DefineFileNameInfo& file : query.GetDefinesFileName()) {
            All.emplace_back(*file.DefineType);
        }
    }

    std::vector<DefineDicTypeInfo> All;
};

} // namespace

void Fuzz(ByteSpan input) {
    Json tree;
    if (!Accepts([&] { tree = Json::Parse(AsText(input)); })) {
        return;
    }
    for (const DefineDicTypeInfo& type : ProcessWide<FileTypes>::Get().All) {
        // The guard is inside the loop, so a type that refuses the tree does not keep the later
        // ones from trying it.
        Accepts([&] {
            // Held in a local because the visit gets a bare pointer to it, which must stay valid
            // until the last define is checked.
            const auto defines = type.GetDefineDicType().Convert(tree);
            type.ForeachDefineDic(defines.get(), [](const std::string&, const auto& define) {
                Check(define != nullptr, "every name has a define");
            });
        });
    }
}

} // namespace Wallkeep
