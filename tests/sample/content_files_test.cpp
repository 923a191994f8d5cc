#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "base/bytes.h"
#include "base/exception.h"
#include "base/files.h"
#include "base/temp_folder.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

namespace fs = std::filesystem;

/// What a designer does to a file of a copy of the sample game's folder.
struct FileChange {
    enum class Kind {
        Edit,
        Delete,
        /// A folder of the same name stands in its place.
        MakeFolder,
        /// Its name is written in small letters.
        LowerCase,
    };

    Kind Type = Kind::Edit;
    const char* File;
    const char* Old = "";
    const char* New = "";

    void Make(const TempFolder& content) const {
        const std::string path = content.PathOf(File);
        switch (Type) {
            case Kind::Edit: {
                std::string text = ReadAllText(path);
                // Throws when the content no longer has the old text.
                text.replace(text.find(Old), std::string_view(Old).size(), New);
                WriteFileAtomically(path, AsBytes(text));
                break;
            }
            case Kind::Delete:
                fs::remove(path);
                break;
            case Kind::MakeFolder:
                fs::remove(path);
                fs::create_directory(path);
                break;
            case Kind::LowerCase:
                fs::rename(path, content.PathOf(ToLower(File)));
                break;
        }
    }
};

struct FileMistake {
    const char* Name;
    FileChange Change;
    /// The file that the mistake is in, which exactly one line of what is told names.
    const char* File;
    /// In that line.
    const char* Said;

    friend void PrintTo(const FileMistake& mistake, std::ostream* out) { *out << mistake.Name; }
};

constexpr std::string_view RefusalOfLoggedErrors = "The content did not load without errors: ";

class ContentFilesTest : public SimulatorTest, public testing::WithParamInterface<FileMistake> {
protected:
    /// The lines that the content's author is told as the content loads and a run plays without
    /// its views: the failure, and what was logged.
    std::vector<std::string> LoadAndTell(std::shared_ptr<IConfigLoader> content) {
        std::vector<std::string> told;
        try {
            StartOn(std::move(content)).Play("standard", 1);
        } catch (const InvalidDataException& failure) {
            // A refusal for what the log said names its first error again, for a host without a
            // log: that is no second saying of it.
            if (!failure.GetMessage().starts_with(RefusalOfLoggedErrors)) {
                told.push_back(failure.GetMessage());
            }
        }
        told.insert(told.end(), Problems.begin(), Problems.end());
        return told;
    }

    static void ExpectSaidOnce(const std::vector<std::string>& told, std::string_view file,
                               std::string_view said) {
        const auto naming = [&](const std::string& line) { return line.find(file) != line.npos; };
        EXPECT_EQ(std::ranges::count_if(told, naming), 1) << testing::PrintToString(told);
        const auto line = std::ranges::find_if(told, naming);
        EXPECT_THAT(line == told.end() ? "" : *line, testing::HasSubstr(said));
    }
};

// Each is refused as the content loads, in every mode and whether or not the runs are shown, and
// said once, in the designer's terms.
TEST_P(ContentFilesTest, IsRefusedAtLoadAndSaidOnce) {
    const FileMistake& mistake = GetParam();
    const TempFolder content;
    fs::copy(WALLKEEP_GAME_CONTENT, content.GetPath(), fs::copy_options::recursive);
    mistake.Change.Make(content);
    ExpectSaidOnce(LoadAndTell(std::make_shared<FolderConfigLoader>(content.GetPath())),
                   mistake.File, mistake.Said);
}

using enum FileChange::Kind;

const FileMistake Mistakes[] = {
    // What the views read is the content's too, and is checked though no view shows a run.
    {"TheViewsWordsDeleted", {Delete, "Texts.json"}, "Texts.json", "Texts.json is missing."},
    {"TheViewsWordsAFolder",
     {MakeFolder, "Texts.json"},
     "Texts.json",
     "Texts.json is a folder, not a file."},
    {"TheViewsSceneDeleted",
     {Delete, "Templates/FightScene.json"},
     "Templates/FightScene.json",
     "Templates/FightScene.json is missing."},
    {"TheViewsSceneAFolder",
     {MakeFolder, "Templates/FightScene.json"},
     "Templates/FightScene.json",
     "Templates/FightScene.json is a folder, not a file."},
    // A number that no double holds is said where it is written, as one that no float holds is.
    {"ANumberBeyondAnyDouble",
     {Edit, "ClientActorDefines.json", R"({"Blood": 2500})", R"({"Blood": 1e400})"},
     "ClientActorDefines.json",
     "ClientActorDefines.json: Wall.BaseCharacters.Blood: the number is out of range"},
    {"ANumberBeyondAnyDoubleInAList",
     {Edit, "MonsterSpawner.json", R"("Formation": "Formations/Wedge")",
      R"("Formation": "Formations/Wedge", "Buffs": ["Haste1", -1e999])"},
     "MonsterSpawner.json",
     "MonsterSpawner.json: OrchardWaves.Spawners[7].Buffs[1]: the number is out of range"},
    {"ADefineFileDeleted",
     {Delete, "ClientHaloDefines.json"},
     "ClientHaloDefines.json",
     "ClientHaloDefines.json: the define file is missing"},
    {"ATableDeleted",
     {Delete, "RoguelikeChapters.json"},
     "RoguelikeChapters.json",
     "RoguelikeChapters.json is missing."},
    // Without it no pet could be built: said as missing, not as a table without the pets' rows.
    {"ThePetLevelsDeleted",
     {Delete, "PetLevels.json"},
     "PetLevels.json",
     "PetLevels.json is missing."},
    {"TheQualityLevelsDeleted",
     {Delete, "QualityLevels.json"},
     "QualityLevels.json",
     "QualityLevels.json is missing."},
    {"TheMapsDeleted", {Delete, "Maps.json"}, "Maps.json", "Maps.json is missing."},
    {"ADefineFileAFolder",
     {MakeFolder, "ClientHaloDefines.json"},
     "ClientHaloDefines.json",
     "ClientHaloDefines.json is a folder, not a file."},
    {"ATableAFolder", {MakeFolder, "Runs.json"}, "Runs.json", "Runs.json is a folder, not a file."},
    {"ADefineFileNamedInSmallLetters",
     {LowerCase, "ClientHaloDefines.json"},
     "ClientHaloDefines.json",
     "ClientHaloDefines.json: the define file is missing; did you mean clienthalodefines.json? "
     "File names are case-sensitive."},
    {"ATableNamedInSmallLetters",
     {LowerCase, "Player.json"},
     "Player.json",
     "Player.json is missing; did you mean player.json? File names are case-sensitive."},
    {"AFormationNamedAsItsFile",
     {Edit, "MonsterSpawner.json", R"("Formation": "Formations/Wedge")",
      R"("Formation": "Formations/Wedge.json")"},
     "Formations/Wedge.json",
     "MonsterSpawner.json: OrchardWaves.Spawners[7].Formation: the content has no formation file "
     "'Formations/Wedge.json.json'; did you mean Formations/Wedge?"},
    {"ATemplateNamedAsItsFile",
     {Edit, "ClientActorDefines.json", R"("EntityTemplate": "Templates/OrchardWall")",
      R"("EntityTemplate": "Templates/OrchardWall.json")"},
     "Templates/OrchardWall.json",
     "ClientActorDefines.json: Wall.EntityTemplate: there is no template "
     "'Templates/OrchardWall.json'; did you mean Templates/OrchardWall?"},
};

INSTANTIATE_TEST_SUITE_P(, ContentFilesTest, testing::ValuesIn(Mistakes),
                         [](const auto& info) { return std::string(info.param.Name); });

// The folder that holds the game's folder, given in its place, holds none of the game's files.
TEST_F(ContentFilesTest, TheFolderAboveTheContentIsSaidOnceWithTheFolderBelowIt) {
    const std::string above = fs::path(WALLKEEP_GAME_CONTENT).parent_path();
    EXPECT_THAT(LoadAndTell(std::make_shared<FolderConfigLoader>(above)),
                testing::ElementsAre("The content holds none of the game's files, such as "
                                     "Maps.json; its folder 'game' does, and is the one to give "
                                     "as the content."));

    const TempFolder empty;
    EXPECT_THAT(
        LoadAndTell(std::make_shared<FolderConfigLoader>(empty.GetPath())),
        testing::ElementsAre("The content holds none of the game's files, such as Maps.json."));
}

} // namespace
} // namespace Wallkeep::Sample
