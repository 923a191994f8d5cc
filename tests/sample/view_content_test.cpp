/*
 * Checks how mistakes in the content that views read are reported, by playing a fight on content
 * with one edit made to it. Each row of the table names an edit and the error or warning expected
 * of it. One parametrised test takes the digest of an unedited run, starts the simulator again
 * with the edit, then plays once without a view and twice with one. The fixture's list of problems
 * is emptied between the two starts, so the counts cover the edited content alone. A separate test
 * loads one template twice through the resource pool.
 */
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "app_client/resource_pool.h"
#include "base/exception.h"
#include "platform/engine/scene_object.h"
#include "sample/app/view/battle_view.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

using testing::HasSubstr;

// One row of the table. A row may hold both texts: a misspelt field can first be warned of as
// unknown, and then fail the load because the field that was meant is absent.
struct ViewContent {
    const char* Name;
    // Either deletes the file, or gives the file, the text to find in it and the text to put
    // there.
    EditedContent::Edit Edit;
    /// In the failure at load, and none when the content plays.
    const char* Error;
    /// Said as a warning, and none when nothing is.
    const char* Warning;
    /// Whether the views read it as they start, and the content's checks with them, in every
    /// mode; else only as they show what holds it.
    bool IsReadAtLoad = false;

    // Found by GoogleTest through the argument's type, so that a failure prints the row's name and
    // not the bytes of the struct.
    friend void PrintTo(const ViewContent& content, std::ostream* out) { *out << content.Name; }
};

class ViewContentTest : public SimulatorTest, public testing::WithParamInterface<ViewContent> {
protected:
    // Counts lines, not occurrences: a line that holds the part twice still counts once.
    static int CountLines(const std::vector<std::string>& lines, std::string_view part) {
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(part) != line.npos; }));
    }
};

/// The content is said where it is read, before any run: what cannot be shown as the content
/// error, and what can as a warning, once, while the fight plays as it does without the mistake.
/// What the views read as they start is read as the content loads, so a run that is not shown
/// meets it too.
TEST_P(ViewContentTest, IsSaidWhereItIsReadAndTheFightStaysTheSame) {
    const ViewContent& content = GetParam();
    // The digest that the edited content has to reproduce when its mistake is only worth a
    // warning.
    const std::string unchanged = Start().Play("standard", 1).Digest;
    Problems.clear();

    // Declared outside the `try` so that they can be checked after a throw. An empty one means
    // that its run never finished.
    std::optional<RunSummary> hidden;
    std::optional<RunSummary> shown;
    std::string error;
    bool isLoaded = false;
    try {
        Simulator& simulator = Start(1, {content.Edit});
        // Reached only when `Start` returns, so it tells a failure at load from one during a run.
        isLoaded = true;
        hidden = simulator.Play("standard", 1);
        BattleView view;
        shown = simulator.Play("standard", 1, &view);
        // The same view plays again because a warning repeated on a second showing would make the
        // count below 2 and not 1. The result kept for the checks is that of this second run.
        shown = simulator.Play("standard", 1, &view);
    } catch (const InvalidDataException& failure) {
        // Only this exception is an expected outcome; another type leaves the test body and fails
        // it.
        error = failure.GetMessage();
    }
    if (content.Error) {
        EXPECT_THAT(error, HasSubstr(content.Error));
        // An error read at load must leave `isLoaded` false, and one met only as things are shown
        // must leave it true.
        EXPECT_EQ(isLoaded, !content.IsReadAtLoad);
        // The error has to arrive as the exception alone, and not as a recorded problem too.
        EXPECT_EQ(CountLines(Problems, content.Error), 0) << testing::PrintToString(Problems);
    } else {
        // Stops the test here when a run threw, before the empty optionals are read. `hidden`
        // needs no check of its own, as it is filled before `shown`.
        ASSERT_TRUE(shown) << error;
        EXPECT_EQ(shown->Errors, 0);
        EXPECT_EQ(shown->Digest, unchanged);
        // The run without a view counts the warning only if it belongs to what is read at load. A
        // mistake in the critter's template gives 0 here, since nothing has shown a critter yet.
        EXPECT_EQ(hidden->Warnings, content.IsReadAtLoad ? 1 : 0);
    }
    if (content.Warning) {
        // One line in all, over the load and the three runs. This holds for rows that end in an
        // error as well, where the warning has to be recorded before the throw.
        EXPECT_EQ(CountLines(Problems, content.Warning), 1) << testing::PrintToString(Problems);
    }
}

// Edits to the fight scene and the texts are marked as read at load, and edits to the critter are
// not. The two rows for the word of a miss differ in the replacement: `HUDText_MIS` is near enough
// to bring a suggestion, while `Dodged` brings none. Text to be replaced is given with its line
// breaks and indentation where it spans lines, so it has to follow the layout of the content file.
const ViewContent Cases[] = {
    {"NoFightScene",
     {.File = "Templates/FightScene.json", .Deletes = true},
     "Templates/FightScene.json is missing.",
     nullptr,
     true},
    {"NoTexts", {.File = "Texts.json", .Deletes = true}, "Texts.json is missing.", nullptr, true},
    {"MisspeltAnimation",
     {"Templates/Critter.json", R"("m_animation")", R"("m_animaton")"},
     "Templates/Critter.json: Components[1].m_animation: a Fighting.GPUVertexAnimPlayer needs the "
     "baked animation that it plays, and the template gives none",
     "Templates/Critter.json: Components[1].m_animaton: no field of that name; did you mean "
     "m_animation?"},
    {"MisspeltMeshRenderer",
     {"Templates/Critter.json", R"("m_MeshRenderer")", R"("m_MeshRendere")"},
     "Templates/Critter.json: Children[1].Components[1].m_MeshRenderer: a VAT.GPUVertexAnimation "
     "needs the renderer that shows its frames",
     "Templates/Critter.json: Children[1].Components[1].m_MeshRendere: no field of that name; "
     "did you mean m_MeshRenderer?"},
    {"MisspeltMainCamera",
     {"Templates/FightScene.json", R"("m_MainCamera")", R"("m_MainCamer")"},
     "Templates/FightScene.json: Components[0].m_MainCamera: a Fighting.CameraController needs "
     "the fight's main camera",
     "Templates/FightScene.json: Components[0].m_MainCamer: no field of that name; did you mean "
     "m_MainCamera?",
     true},
    {"SceneWithoutItsCameraRig",
     {"Templates/FightScene.json", R"("Components": [
    {
      "Type": "Fighting.CameraController")",
      R"("Componnts": [
    {
      "Type": "Fighting.CameraController")"},
     "Templates/FightScene.json: no object of the scene has a Fighting.CameraController",
     "Templates/FightScene.json: Componnts: no field of that name; did you mean Components?",
     true},
    {"MisspeltWord",
     {"Texts.json", R"("HUDText_MISS")", R"("HUDText_MIS")"},
     nullptr,
     "Texts.json has no text 'HUDText_MISS', which the fight shows for a hit that misses; did "
     "you mean HUDText_MIS?",
     true},
    {"MissingWord",
     {"Texts.json", R"("HUDText_MISS")", R"("Dodged")"},
     nullptr,
     "Texts.json has no text 'HUDText_MISS', which the fight shows for a hit that misses, so it "
     "shows nothing there.",
     true},
    {"MisspeltObjectName",
     {"Templates/Critter.json", R"({"Name": "Shadow"})", R"({"Nme": "Shadow"})"},
     nullptr,
     "Templates/Critter.json: Children[0].Nme: no field of that name; did you mean Name?"},
    {"MisspeltClipField",
     {"Templates/Critter.json", R"("duration": 0.66)", R"("duratio": 0.66)"},
     nullptr,
     "Templates/Critter.json: Children[1].Components[1].m_GPUVertexAnimationConfig.clips[1]."
     "duratio: no field of that name; did you mean duration?"},
    {"MisspeltComponentClass",
     {"Templates/Critter.json", R"("Fighting.MonsterSkinRender")",
      R"("Fighting.MonsterSkinRendr")"},
     "Templates/Critter.json: Components[0].Type: 'Fighting.MonsterSkinRendr' is no registered "
     "component; did you mean Fighting.MonsterSkinRender?",
     nullptr},
    {"MisspeltObjectPath",
     {"Templates/Critter.json", R"("m_MonsterRender": "Body")", R"("m_MonsterRender": "Bdy")"},
     "Templates/Critter.json: Components[0].m_MonsterRender: there is no object at 'Bdy'; did you "
     "mean Body?",
     nullptr},
    {"MisspeltFont",
     {"Templates/FightScene.json", R"("PFB/Fight/PFBDamage")", R"("PFB/Fight/PFBDamag")"},
     nullptr,
     "Templates/FightScene.json: SpriteTextRender.DrawSpriteTextRenderManager.m_CharactersInfo[0]."
     "name: no text of the fight is drawn in the font 'PFB/Fight/PFBDamag'; did you mean "
     "PFB/Fight/PFBDamage?",
     true},
};

// The row's name becomes the last part of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ViewContentTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Uses the fixture without a parameter, so `GetParam` must not be called here.
TEST_F(ViewContentTest, ATemplateReadAgainIsNotSaidAgain) {
    Start(1, {{"Templates/Totem.json", R"({"Type": "Engine.MeshRenderer"})",
               R"({"Type": "Engine.MeshRenderer", "Colour": 1})"}});
    const BattleView view;
    for (int read = 0; read < 2; ++read) {
        EXPECT_NE(AppClient::ResourcePool::LoadResource<Engine::SceneObject>("Templates/Totem", 0),
                  nullptr);
        // Gives back what this pass loaded before the next pass asks for the same path.
        AppClient::ResourcePool::Release("Templates/Totem");
    }
    // Matches the whole list: exactly one problem after two passes, and no other beside it.
    EXPECT_THAT(Problems,
                testing::ElementsAre(HasSubstr(
                    "Templates/Totem.json: Components[1].Colour: no field of that name")));
}

} // namespace
} // namespace Wallkeep::Sample
