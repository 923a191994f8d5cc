/*
 * Checks how config files are read, kept and refused, and how a folder loader lists and confines
 * them. The manager gives a file either as a typed object or as a Json tree, and the second
 * argument says whether the cache is used. What the first cached read asked for decides what is
 * kept, so the order of calls in these tests matters. Start gives the manager its loader and
 * serializer; after Stop it cannot read until it is started again.
 */
#include "common/defines/config_manager.h"

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/subscription.h"
#include "base/temp_folder.h"
#include "base/type_registry.h"
#include "common/defines/config_item.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/host/json_config_serializer.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;

struct Row {
    int Level = 0;

    static void DescribeFields(FieldTable<Row>& fields) { WALLKEEP_FIELD(fields, Level); }
};

struct BossRow : Row {};

class Configs : public CommonTest {
protected:
    Configs() { SetConfigFile("Row.json", R"({"Level": 3, "Extra": true})"); }

    ConfigManager& Manager = ConfigManager::Instance();
};

TEST_F(Configs, ACachedFileIsOneMutableObjectOfItsFirstType) {
    // Uncached, so it leaves nothing behind. The next call is the first to fill the cache, which
    // makes the kept object a BossRow.
    Manager.Get<Row>("Row.json", false);
    Manager.Get<BossRow>("Row.json", true)->Level = 4;

    EXPECT_EQ(Manager.Get<BossRow>("Row.json", true)->Level, 4);
    EXPECT_EQ(Manager.Get<BossRow>("Row.json", false)->Level, 3);
    // The kept object is a BossRow, and this test registers no tie between it and Row, so the
    // answer is null, without an error.
    EXPECT_EQ(Manager.Get<Row>("Row.json", true), nullptr);
    // This tree is made from the kept object, not from the file: it has the changed Level and
    // lacks Extra.
    EXPECT_EQ(Manager.Get("Row.json", true)->ToString(), R"({"Level":4})");
    EXPECT_EQ(Manager.Get("Row.json", true), Manager.Get("Row.json", true));
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

// "Extra" is ignored, and said once each time the file is read as an object.
TEST_F(Configs, AKeyThatNamesNoFieldIsAWarningOfEachReadAsAnObject) {
    constexpr std::string_view Warning =
        "Row.json: Extra: no field of that name, so it is ignored.";
    // Each cached read of the object tells how many keys were said, and whether they were now.
    std::vector<std::string> reads;
    const Subscription watch = Manager.OnReadWithWarnings.Subscribe(
        [&](std::string_view file, int warnings, bool isSaidNow) {
            reads.push_back(Format("{0} {1} {2}", file, warnings, isSaidNow ? "now" : "before"));
        });
    // The first read says the warning; the second, served from the cache, only raises the event
    // with "before". The read as a tree does neither, as a tree has no fields to compare the keys
    // with.
    Manager.Get<Row>("Row.json", true);
    Manager.Get<Row>("Row.json", true);
    Manager.Get("Row.json", true);
    EXPECT_THAT(GetWarnings(), ElementsAre(Warning));

    SetConfigFile("Table.json", R"({"a": {"Levle": 1}})");
    Manager.Get("Table.json", true);
    using Table = LogicDictionary<std::string, Row>;
    EXPECT_EQ(Manager.Create<Table>("Table.json", true)->GetCount(), 1);
    Manager.Get<Row>("Row.json", false);
    EXPECT_THAT(
        GetWarnings(),
        ElementsAre(Warning, "Table.json: a.Levle: no field of that name; did you mean Level?",
                    Warning));
    EXPECT_THAT(reads, ElementsAre("Row.json 1 now", "Row.json 1 before"));
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(Configs, AFileFirstReadAsATreeGivesANewObjectEachTime) {
    EXPECT_EQ(Manager.Create<Row>("Row.json", true)->Level, 3);
    // The file is emptied after a cached read. Whatever still shows Level 3 or Extra below comes
    // from the cache; the last, uncached read finds no Extra.
    SetConfigFile("Row.json", "{}");

    Manager.Get<Row>("Row.json", true)->Level = 4;
    EXPECT_EQ(Manager.Get<Row>("Row.json", true)->Level, 3);
    EXPECT_NE(Manager.Get("Row.json", true)->Find("Extra"), nullptr);
    EXPECT_EQ(Manager.Get("Row.json", false)->Find("Extra"), nullptr);
}

TEST_F(Configs, AnItemGivesItsKeptObjectAsABaseClass) {
    // This entry tells the registry that Row is the base of BossRow, which lets AsObject hand out
    // the same object as a Row. Json is no base of it and gives null.
    TypeRegistry::Instance().AddModule("Game").Add<BossRow, Row>("BossRow");
    Sample::JsonConfigSerializer serializer;
    JTokenConfigItem item(R"({"Level": 3})", serializer);

    const auto boss = item.AsObject<BossRow>();
    EXPECT_EQ(item.AsObject<Row>(), boss);
    EXPECT_EQ(item.AsObject<Json>(), nullptr);
}

TEST_F(Configs, NeitherAMissingFileNorABadOneIsCached) {
    using Table = LogicDictionary<std::string, Row>;
    EXPECT_EQ(Manager.Get<Table>("Table.json", true), nullptr);
    EXPECT_EQ(Manager.Create<Table>("Table.json", false), nullptr);
    EXPECT_THAT(GetErrors(), ElementsAre("Config file not found: Table.json",
                                         "Config file not found: Table.json"));

    SetConfigFile("Table.json", R"({"b": {"Level": true}})");
    EXPECT_THAT([&] { Manager.Get<Table>("Table.json", true); },
                testing::ThrowsMessage<InvalidDataException>(
                    "Table.json: b.Level: expected an integer, found a boolean"));

    SetConfigFile("Table.json", R"({"b": {}, "c": {}, "a": {}})");
    // Success with the cache on shows that neither failure was kept. The keys come in the order of
    // the file, not sorted.
    EXPECT_THAT(Manager.Get<Table>("Table.json", true)->GetKeys().ToVector(),
                ElementsAre("b", "c", "a"));
}

TEST_F(Configs, ARequiredFileThatIsMissingIsAContentError) {
    EXPECT_THAT([&] { Manager.GetRequired<Row>("Table.json", true); },
                testing::ThrowsMessage<InvalidDataException>("Table.json is missing."));
    // The error alone says it.
    EXPECT_THAT(GetErrors(), testing::IsEmpty());

    // A file whose name differs only in letter case is surely the one meant.
    SetConfigFile("tables/TABLE.json", R"({"Level": 5})");
    SetConfigFile("Tables/table.json", R"({"Level": 5})");
    // Two files differ from the asked name in case alone. The hint names the one a single letter
    // away, not tables/TABLE.json, which is five away.
    EXPECT_THAT([&] { Manager.GetRequired<Row>("tables/table.json", true); },
                testing::ThrowsMessage<InvalidDataException>(
                    "tables/table.json is missing; did you mean Tables/table.json? File names are "
                    "case-sensitive."));
    EXPECT_EQ(Manager.Get<Row>("Tables/Table.json", true), nullptr);
    EXPECT_THAT(GetErrors(), ElementsAre("Config file not found: Tables/Table.json; did you mean "
                                         "Tables/table.json? File names are case-sensitive."));

    SetConfigFile("Table.json", R"({"Level": 5})");
    const auto row = Manager.GetRequired<Row>("Table.json", true);
    EXPECT_EQ(row->Level, 5);
    EXPECT_EQ(Manager.Get<Row>("Table.json", true), row);
}

TEST_F(Configs, ThreadsThatAskTogetherShareOneObject) {
    std::vector<std::shared_ptr<Row>> rows(8);
    {
        std::vector<std::jthread> threads;
        // The vector has its full size already, so each thread writes an element of its own that
        // does not move. The block's end joins the threads before the rows are read.
        for (auto& row : rows) {
            threads.emplace_back([&] { row = Manager.Get<Row>("Row.json", true); });
        }
    }
    // Comes first because eight nulls would satisfy the next check as well.
    ASSERT_NE(rows[0], nullptr);
    EXPECT_THAT(rows, testing::Each(rows[0]));
}

TEST_F(Configs, ARestartReadsFromTheNewFolderAndNeverOutsideIt) {
    const TempFolder folder;
    const std::string& root = folder.GetPath();
    const auto serializer = std::make_shared<Sample::JsonConfigSerializer>();
    MemoryStream text;
    serializer->Serialize(Row{8}, text);
    WriteFileAtomically(root + "/configs/Row.json", text.GetBytes());
    WriteFileAtomically(root + "/Secret.json", text.GetBytes());

    // Fills the cache with Level 3, so the 8 read after the restart proves that the old entry is
    // gone.
    Manager.Get<Row>("Row.json", true);
    Manager.Stop();
    EXPECT_THROW(Manager.Get<Row>("Row.json", true), NullReferenceException);
    Manager.Start(std::make_shared<Sample::FolderConfigLoader>(root + "/configs"), serializer);

    EXPECT_EQ(Manager.Get<Row>("Row.json", true)->Level, 8);
    // Secret.json lies one folder above the loader's root. Its bare name is looked up below the
    // root and is merely missing, while a path that climbs out or is absolute is refused with an
    // exception.
    EXPECT_EQ(Manager.Get<Row>("Secret.json", true), nullptr);
    EXPECT_THROW(Manager.Get<Row>("../Secret.json", true), ArgumentException);
    EXPECT_THROW(Manager.Get<Row>(root + "/Secret.json", true), ArgumentException);
}

// The listing offers names and lets a check refuse those it lacks, so it is whole or none.
TEST(FolderConfigLoaderTest, ListsTheFilesBelowAFolderByName) {
    const TempFolder folder;
    const std::string& root = folder.GetPath();
    for (const char* file : {"Templates/Totem.json", "Templates/Sub/Brute.json", "Row.json"}) {
        WriteFileAtomically(Format("{0}/{1}", root, file), AsBytes("{}"));
    }
    // A link to nothing is no file, and the files after it are listed still.
    std::filesystem::create_symlink(root + "/Nowhere.json", root + "/Templates/Broken.json");
    Sample::FolderConfigLoader loader(root);

    // Names are relative to the root, reach into subfolders and are sorted, so Sub/Brute comes
    // before Totem although it was written later.
    EXPECT_EQ(loader.ListFiles("Templates/"),
              std::optional(
                  std::vector<std::string>{"Templates/Sub/Brute.json", "Templates/Totem.json"}));
    EXPECT_EQ(loader.ListFiles("").value_or(std::vector<std::string>()).size(), 3);
    // A folder that does not exist gives an empty list, which is still a whole answer, unlike an
    // empty optional.
    EXPECT_EQ(loader.ListFiles("Effects/"), std::optional(std::vector<std::string>()));
    EXPECT_THROW(loader.ListFiles("../"), ArgumentException);
}

} // namespace
} // namespace Wallkeep
