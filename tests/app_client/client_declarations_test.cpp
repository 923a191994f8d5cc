/*
 * Checks how a GM command is written as JSON and how the attribute metadata cache passes a visitor
 * on to its provider.
 */
#include "app_client/attribute_meta_data_cache.h"
#include "app_client/gm_command.h"
#include "base/json.h"
#include "base/type_registry.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::AppClient {
namespace {

using ClientDeclarationsTest = ProcessTest;

TEST_F(ClientDeclarationsTest, AGMCommandIsSerialisedWithoutItsExecutor) {
    const GMCommand command{"Win", "Ends the run", GMCommandType::Server, "win", [](auto&) {}};
    EXPECT_EQ(ToJson(command).ToString(),
              R"({"Name":"Win","Description":"Ends the run","Type":1,"Script":"win"})");
}

TEST_F(ClientDeclarationsTest, TheMetadataCacheListsWhatItsProviderDoes) {
    struct Provider : IAttributeMetaDataProvider<std::uint16_t> {
        void Foreach(FunctionRef<bool(const TypeInfo&, std::uint16_t)> visit) override {
            // The visitor decides when to stop: `collect` notes 1 and asks for more, then notes 2
            // and returns false, because 2 < 2 does not hold.
            for (std::uint16_t id = 1; visit(Type, id); ++id) {
            }
        }

        const TypeInfo& Type = TypeRegistry::Instance().AddModule("Test").Add<GMCommand>("Command");
    };
    auto& cache = AttributeMetaDataCache<PlatformAttribute, std::uint16_t>::Instance();
    std::vector<int> ids;
    const auto collect = [&](const TypeInfo&, std::uint16_t id) {
        ids.push_back(id);
        return id < 2;
    };

    // With no provider set this visits nothing, so the expected 1 and 2 both come from the second
    // call.
    cache.Foreach(collect);
    cache.SetProvider(std::make_shared<Provider>());
    cache.Foreach(collect);
    EXPECT_THAT(ids, testing::ElementsAre(1, 2));
}

} // namespace
} // namespace Wallkeep::AppClient
