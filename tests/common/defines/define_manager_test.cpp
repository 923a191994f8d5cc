/*
 * Checks how the define manager loads, finds, walks and instantiates defines, using a small type
 * module and JSON files given as text. The fixture's constructor registers the types, sets the
 * files and starts the manager. The files are read later, at the first look-up that needs them, so
 * a test may still replace their text. Stop drops what was loaded, and the next look-up reads
 * again; types added by a test need another Start. The registry, manager and object pool are
 * process-wide instances, and the tests judge results through returned pointers, exceptions and
 * the logged errors and warnings.
 */
#include "common/defines/define_manager.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "common/defines/entity.h"
#include "common/defines/entity_define_attribute.h"
#include "common/defines/entity_type_define_query.h"
#include "common/defines/value_param.h"
#include "common/text/translator.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A common base registered without a file of its own. Look-ups and walks by this type reach the
// traps and gems derived from it.
struct ItemDefine : Define {};

struct TrapDefine : ItemDefine {
    std::vector<FloatParam> FloatParams;

    static void DescribeFields(FieldTable<TrapDefine>& fields) {
        fields.Base<ItemDefine>();
        // The field's name is also its JSON key, so a file that spells it "FloatParms" gets a
        // warning that suggests FloatParams.
        WALLKEEP_FIELD(fields, FloatParams);
    }
};

// A sibling of TrapDefine: a gem can be had as an ItemDefine, but asking for it as a TrapDefine
// gives null.
struct GemDefine : ItemDefine {};

class Trap : public Entity<Trap, TrapDefine> {
public:
    // Raised from inside the destroy hook, which lets a test observe or fail that step. It comes
    // after the OnDestroy handlers.
    Event<> OnTearDown;

private:
    void DoDestroy() override { OnTearDown(); }
};

class SpikeTrap : public Trap {};
// Registered by one test as "Other.SpikeTrap", so that its short name collides with that of its
// base class.
class OtherSpikeTrap : public SpikeTrap {};

/// A define type whose defines are all made into entities, so that loading checks them.
struct SnareDefine : Define {
    std::vector<FloatParam> FloatParams;
    std::vector<StringParam> StringParams;

    static void DescribeFields(FieldTable<SnareDefine>& fields) {
        fields.Base<Define>();
        WALLKEEP_FIELD(fields, FloatParams);
        WALLKEEP_FIELD(fields, StringParams);
    }
};

class Snare : public Entity<Snare, SnareDefine> {};
class NetSnare : public Snare {};
class KnotSnare : public Snare {};

// The form check for the text parameter "Knot". The explicit test for empty is needed because
// all_of is true for an empty range.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

class Defines : public CommonTest {
protected:
    // Types come before Start, which works from what is registered by then. Both references used
    // here are member initialisers, so they are bound before this body runs.
    Defines() {
        Types.Add<ItemDefine, Define>("Game.ItemDefine");
        Types.Add<TrapDefine, ItemDefine>("Game.TrapDefine").With(DefineAttribute("Traps.json"));
        Types.Add<GemDefine, ItemDefine>("Game.GemDefine").With(DefineAttribute("Gems.json"));
        // With true the class answers to its full name, with false to its short one. Hence
        // "Game.Trap" and "SpikeTrap" find a class, while the "Trap" of Decoy finds none.
        Types.Add<Trap>("Game.Trap").With(EntityAttribute(true));
        Types.Add<SpikeTrap, Trap>("Game.SpikeTrap").With(EntityAttribute(false));
        // Spikes carries a Name that must lose to its key, and two values called Levels of which
        // the first must win. Decoy is a valid define whose class cannot be found.
        SetConfigFile("Traps.json", R"({
            "Spikes": {"Name": "Ignored", "DisplayName": "spikes", "EntityType": "SpikeTrap",
                       "FloatParams": [{"Name": "Levels", "Value": 2}, {"Name": "Levels", "Value": 5}]},
            "Pit": {"EntityType": "Game.Trap"},
            "Decoy": {"EntityType": "Trap"}})");
        // Ruby names a trap class yet is a gem define, so creating a trap from it must fail on the
        // define's type, not on the class.
        SetConfigFile("Gems.json", R"({"Ruby": {"EntityType": "Game.Trap"}})");
        Manager.Start();
    }

    // Gives null when the define or its class is not found. Ids need not be unique: tests make
    // several live traps with the same one.
    Trap* CreateTrap(std::string_view name, std::int64_t id = 1) {
        return Manager.CreateEntity<Trap, TrapDefine>(name, id);
    }

    // Collects names in walking order. The callback returns true to go on; a callback that returns
    // false makes ForeachDefines return false as well.
    template <class TDefine>
    std::vector<std::string> GetNames() {
        std::vector<std::string> names;
        EXPECT_TRUE(Manager.ForeachDefines<TDefine>([&](const TDefine& define) {
            names.push_back(define.Name);
            return true;
        }));
        return names;
    }

    TypeModule& Types = TypeRegistry::Instance().AddModule("Game");
    DefineManager& Manager = DefineManager::Instance();
};

TEST_F(Defines, ADefineIsNamedByItsKeyAndTranslatedWhenRead) {
    struct Brackets : ITranslator {
        std::string Translate(std::string_view text) const override {
            return Format("<{0}>", text);
        }
    };
    // Fetched before the translator is installed, so the brackets seen below show that the text is
    // translated at the read and not at loading.
    const auto spikes = Manager.GetDefine<TrapDefine>("Spikes");
    Translator::SetInstance(std::make_shared<Brackets>());

    EXPECT_EQ(spikes->Name, "Spikes");
    EXPECT_EQ(spikes->GetDisplayName(), "<spikes>");
    // Of the two entries called Levels, 2 and 5, the first counts. Names are matched by case, and
    // a name that is not there reads as 0.
    EXPECT_EQ(GetValueByName(spikes->FloatParams, "Levels"), 2.0f);
    EXPECT_EQ(GetValueByName(spikes->FloatParams, "levels"), 0.0f);
}

// Each define type's file is read once, and its misspelt keys are said once, below the define.
TEST_F(Defines, AKeyThatNamesNoFieldOfItsDefineIsAWarningOnce) {
    // Replacing the file after Start still works because nothing has been looked up yet.
    SetConfigFile("Traps.json", R"({"Pit": {"EntityType": "Game.Trap", "FloatParms": [],
        "FloatParams": [{"Name": "Depth", "Valeu": 2}]}})");
    // The untyped look-up loads the file and the typed ones after it use what is loaded, so the
    // warnings appear once.
    EXPECT_TRUE(Manager.IsDefine("Pit"));
    EXPECT_TRUE(Manager.IsDefine<TrapDefine>("Pit"));
    // The entry itself is kept. Its value stays at 0 because "Valeu" fills no field.
    EXPECT_EQ(GetValueByName(Manager.GetDefine<TrapDefine>("Pit")->FloatParams, "Depth"), 0.0f);
    EXPECT_THAT(GetWarnings(),
                ElementsAre("Traps.json: Pit.FloatParms: no field of that name; did you mean "
                            "FloatParams?",
                            "Traps.json: Pit.FloatParams[0].Valeu: no field of that name; did you "
                            "mean Value?"));
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(Defines, ATypedLookUpReadsItsOwnFileAndAnUntypedOneReadsAll) {
    // An empty name gives null without a logged error; the list below has no line for it.
    EXPECT_EQ(Manager.GetDefine(""), nullptr);
    EXPECT_EQ(Manager.GetDefine<TrapDefine>(""), nullptr);
    // This reads Traps.json alone, so the gem is still unknown.
    EXPECT_FALSE(Manager.IsDefine<TrapDefine>("Ruby"));
    EXPECT_EQ(Manager.GetDefine<TrapDefine>("Ruby"), nullptr);
    // A miss without a type has to read the remaining files, which loads Ruby as a side effect and
    // changes the next answer.
    EXPECT_EQ(Manager.GetDefine("Opal"), nullptr);

    // Once Gems.json is loaded, the typed IsDefine is true for a gem's name too, while the typed
    // GetDefine still gives null. A true here therefore does not promise a define of that type.
    EXPECT_TRUE(Manager.IsDefine<TrapDefine>("Ruby"));
    EXPECT_EQ(Manager.GetDefine<TrapDefine>("Ruby"), nullptr);
    EXPECT_NE(Manager.GetDefine<ItemDefine>("Ruby"), nullptr);
    // Ruby was missed twice by GetDefine but has one line here.
    EXPECT_THAT(GetErrors(),
                ElementsAre("The define of type [TrapDefine] name is not found: Ruby: Traps.json "
                            "has no such define.",
                            "The define name is not found: Opal"));

    // A name of megabytes makes a short line at each look-up that misses it.
    ClearLog();
    const std::string longName(1 << 20, 'x');
    EXPECT_EQ(Manager.GetDefine<TrapDefine>(longName), nullptr);
    EXPECT_EQ(Manager.GetDefine(longName), nullptr);
    EXPECT_THAT(GetErrors(),
                ElementsAre(Format("The define of type [TrapDefine] name is not found: {0}: "
                                   "Traps.json has no such define.",
                                   ShownName{longName}),
                            Format("The define name is not found: {0}", ShownName{longName})));
    // The length needs its own check: the expected texts above go through ShownName too, so they
    // would match however long it left the name.
    EXPECT_LT(GetErrors()[0].size(), 200U);
}

TEST_F(Defines, WalksFollowFileOrderAndABaseTypeTheOrderOfLoading) {
    // Counting the gems first loads Gems.json before Traps.json. That is why Ruby leads the walk
    // over the base type below.
    EXPECT_EQ(Manager.GetDefineCount<GemDefine>(), 1);
    EXPECT_THAT(GetNames<TrapDefine>(), ElementsAre("Spikes", "Pit", "Decoy"));
    EXPECT_FALSE(Manager.ForeachDefines<TrapDefine>([](const TrapDefine&) { return false; }));
    EXPECT_THAT(GetErrors(), IsEmpty());

    EXPECT_THAT(GetNames<ItemDefine>(), ElementsAre("Ruby", "Spikes", "Pit", "Decoy"));
    // The base type has no file, which is logged as an error, yet the walk still covers the loaded
    // defines and returns true.
    EXPECT_THAT(GetErrors(), ElementsAre("defineType `Game.ItemDefine` not found config"));
}

TEST_F(Defines, AFileThatFailsStaysHalfLoadedUntilStop) {
    // Pit clashes with the trap of that name. Ruby stands before the clash and Opal after it,
    // which shows how far the loading got.
    SetConfigFile("Gems.json", R"({"Ruby": {}, "Pit": {}, "Opal": {}})");
    EXPECT_THAT([&] { Manager.IsDefine("Ruby"); },
                ThrowsMessage<InvalidDataException>(
                    "Gems.json: another define is already named Pit, in Traps.json"));
    // The error names the file; a line that names it alone would say the mistake twice.
    EXPECT_THAT(GetErrors(), IsEmpty());

    SetConfigFile("Gems.json", R"({"Opal": {}})");
    // Ruby was added before the failure and stays. The file is not read again, so the corrected
    // text with Opal goes unnoticed.
    EXPECT_TRUE(Manager.IsDefine("Ruby"));
    EXPECT_FALSE(Manager.IsDefine("Opal"));
    // Stop alone is enough for the file to be read anew; no second Start is needed before the next
    // look-up.
    Manager.Stop();
    EXPECT_TRUE(Manager.IsDefine("Opal"));
}

TEST_F(Defines, ABadOrMissingFileIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Pit": {"FloatParams": [{"Value": "x"}]}})", "Traps.json: Pit.FloatParams[0].Value: "},
        {R"({"Pit": null})", "Traps.json: Pit: expected an object"},
        {R"(["Pit"])", "Traps.json: expected an object, found an array"},
        {"{\n\"Pit\": ", "Traps.json: parse error at line 2"},
    };
    for (const auto& [text, message] : cases) {
        SetConfigFile("Traps.json", text);
        // Makes the next count read the replaced text instead of keeping the state of the case
        // before.
        Manager.Stop();
        EXPECT_THAT([&] { Manager.GetDefineCount<TrapDefine>(); },
                    ThrowsMessage<InvalidDataException>(HasSubstr(message)));
    }

    // Registered with a file name for which no text is ever set.
    struct LostDefine : Define {};
    Types.Add<LostDefine, Define>("Game.LostDefine").With(DefineAttribute("Lost.json"));
    Manager.Start();
    ClearLog();
    // The error alone says it.
    EXPECT_THAT([&] { Manager.GetDefine<LostDefine>("Any"); },
                ThrowsMessage<InvalidDataException>("Lost.json: the define file is missing"));
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(Defines, CreatesTheClassThatTheDefineNames) {
    Types.Add<OtherSpikeTrap, SpikeTrap>("Other.SpikeTrap");
    Manager.Start();
    // Both classes claim the short name SpikeTrap. Start reports the clash, and the class
    // registered first keeps the name, as the creation below shows.
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("already named SpikeTrap")));

    Trap& spikes = *CreateTrap("Spikes", 5);
    // Applied to a reference to a polymorphic object, typeid gives the class that was really
    // created, not Trap.
    EXPECT_EQ(typeid(spikes), typeid(SpikeTrap));
    EXPECT_EQ(spikes.GetId(), 5);
    // This overload takes the define itself instead of its name. The result is a second entity
    // that shares the first one's define object.
    Trap& second = *Manager.CreateEntity<Trap, TrapDefine>(&spikes.GetDefine(), 6);
    EXPECT_NE(&second, &spikes);
    EXPECT_EQ(&second.GetDefine(), &spikes.GetDefine());
}

TEST_F(Defines, CreatesNothingWithoutADefineOfTheTypeOrAClass) {
    // Loads the gems as well, so that Ruby below is refused although the manager knows it.
    ASSERT_TRUE(Manager.IsDefine("Ruby"));
    // Four different reasons to fail: an empty name, an unknown one, a define of another type, and
    // a trap define whose class does not exist. The empty name is the one that logs nothing.
    for (const char* name : {"", "Nothing", "Ruby", "Decoy"}) {
        EXPECT_EQ(CreateTrap(name), nullptr) << name;
    }
    // The typed null selects the overload that takes a define; it gives null without a log line.
    const TrapDefine* none = nullptr;
    EXPECT_EQ((Manager.CreateEntity<Trap, TrapDefine>(none, 1)), nullptr);

    EXPECT_THAT(
        GetErrors(),
        ElementsAre("The define of type [TrapDefine] name is not found: Nothing: Traps.json "
                    "has no such define.",
                    "The define of type [TrapDefine] name is not found: Ruby: Traps.json "
                    "has no such define.",
                    "The type is not found When CreateEntity from define `Decoy`"));
    // No failed creation may leave an object of the pool marked as in use.
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
}

TEST_F(Defines, LoadingSaysOnceWhatADefineMadeIntoAnEntityCannotBe) {
    // The entity attribute is what makes loading compare the defines with the entity classes and
    // their parameters.
    Types.Add<SnareDefine, Define>("Game.SnareDefine")
        .With(DefineAttribute("Snares.json"), EntityDefineAttribute::Of<SnareDefine>());
    // An empty list means that the class reads no parameters, so any that a define gives it is
    // reported. NetSnare below reads Width and nothing else.
    Types.Add<Snare>("Game.Snare").With(EntityAttribute(false), ParamNamesAttribute{});
    Types.Add<NetSnare, Snare>("Game.NetSnare").With(ParamNamesAttribute{.FloatNames = {"Width"}});
    // Net has one parameter that its class reads and one that it does not. The other six each hold
    // a single mistake, and the errors follow the order of the file.
    SetConfigFile("Snares.json", R"({
        "Net": {"EntityType": "NetSnare",
                "FloatParams": [{"Name": "Width", "Value": 2}, {"Name": "Depth", "Value": 1}]},
        "Loop": {"EntityType": "Snare", "FloatParams": [{"Name": "Width", "Value": 2}]},
        "Lost": {"EntityType": "Nobody"},
        "Blank": {},
        "Full": {"EntityType": "Game.NetSnare"},
        "Typo": {"EntityType": "NetSanre"},
        "Trapped": {"EntityType": "SpikeTrap"}})");
    Manager.Start();

    // All seven are counted: these mistakes are logged, but the defines remain loaded.
    EXPECT_EQ(Manager.GetDefineCount<SnareDefine>(), 7);
    // The classes offered are those made from the file's defines, in the form that they are named.
    EXPECT_THAT(
        GetErrors(),
        ElementsAre("Snares.json: Net.FloatParams[1].Name: Game.NetSnare reads no "
                    "parameter 'Depth'; it reads Width",
                    "Snares.json: Loop.FloatParams[0].Name: Game.Snare reads no "
                    "parameter 'Width'; it reads none",
                    "Snares.json: Lost.EntityType: there is no entity class named 'Nobody'; it is "
                    "one of Snare or NetSnare",
                    "Snares.json: Blank.EntityType: the define names no entity class",
                    "Snares.json: Full.EntityType: there is no entity class named "
                    "'Game.NetSnare'; did you mean NetSnare?",
                    "Snares.json: Typo.EntityType: there is no entity class named 'NetSanre'; did "
                    "you mean NetSnare?",
                    "Snares.json: Trapped.EntityType: 'SpikeTrap' is an entity class of "
                    "Traps.json; it is one of Snare or NetSnare"));

    // What the load said, a use does not repeat; it creates nothing, as before, and a class of
    // another file is not created to be refused as the wrong kind.
    ClearLog();
    EXPECT_EQ((Manager.CreateEntity<Snare, SnareDefine>("Lost", 1)), nullptr);
    EXPECT_EQ((Manager.CreateEntity<Snare, SnareDefine>("Blank", 2)), nullptr);
    EXPECT_EQ((Manager.CreateEntity<Snare, SnareDefine>("Trapped", 4)), nullptr);
    // An unread parameter does not prevent creation, unlike a class name that finds nothing.
    Snare* net = Manager.CreateEntity<Snare, SnareDefine>("Net", 3);
    ASSERT_NE(net, nullptr);
    const Snare& created = *net;
    EXPECT_EQ(typeid(created), typeid(NetSnare));
    EXPECT_THAT(GetErrors(), IsEmpty());
    net->Destroy();
}

/// Knows the net snare by its full name alone, as an application's prepared query may.
class FullNameQuery final : public IEntityTypeDefineQuery {
public:
    const std::vector<DefineFileNameInfo>& GetDefinesFileName() const override {
        return _registered.GetDefinesFileName();
    }
    // The one answer that is not passed on to the default query. The short name and plain Snare
    // give null, so neither can be created or offered.
    const TypeInfo* GetEntityType(std::string_view name) const override {
        return name == "Game.NetSnare" ? &TypeRegistry::Instance().Get<NetSnare>() : nullptr;
    }
    const DefineDicTypeInfo& GetDefineType(const TypeInfo& defineType) override {
        return _registered.GetDefineType(defineType);
    }
    std::string_view GetFileName(const std::type_info& defineType) const override {
        return _registered.GetFileName(defineType);
    }

private:
    DefaultEntityTypeDefineQuery _registered{ModuleNames()};
};

// A query answers names alone, so the classes offered are those that it knows, as it knows them.
TEST_F(Defines, AnApplicationsQueryIsOfferedTheClassesThatItKnows) {
    Types.Add<SnareDefine, Define>("Game.SnareDefine")
        .With(DefineAttribute("Snares.json"), EntityDefineAttribute::Of<SnareDefine>());
    Types.Add<Snare>("Game.Snare").With(EntityAttribute(false), ParamNamesAttribute{});
    Types.Add<NetSnare, Snare>("Game.NetSnare").With(ParamNamesAttribute{});
    SetConfigFile("Snares.json", R"({
        "Net": {"EntityType": "Game.NetSnare"}, "Short": {"EntityType": "NetSnare"},
        "Lost": {"EntityType": "Nobody"}})");
    Manager.Start({}, std::make_shared<FullNameQuery>());

    // Two of the three name a class that the query does not know, but they still count as loaded.
    EXPECT_EQ(Manager.GetDefineCount<SnareDefine>(), 3);
    // With one class known, the advice for Nobody is a single name instead of a list. Short is
    // close enough to get a suggestion, in the full form that the query accepts.
    EXPECT_THAT(GetErrors(),
                ElementsAre("Snares.json: Short.EntityType: there is no entity class named "
                            "'NetSnare'; did you mean Game.NetSnare?",
                            "Snares.json: Lost.EntityType: there is no entity class named "
                            "'Nobody'; it can only be Game.NetSnare"));
}

// A class could not read such a value at all, so the file is refused as a bad type would be.
TEST_F(Defines, ATextParameterNotOfTheFormThatItsClassReadsRefusesTheFile) {
    Types.Add<SnareDefine, Define>("Game.SnareDefine")
        .With(DefineAttribute("Snares.json"), EntityDefineAttribute::Of<SnareDefine>());
    Types.Add<Snare>("Game.Snare").With(EntityAttribute(false), ParamNamesAttribute{});
    // Each form holds the parameter's name, the check and the end of the message, which follows
    // the quoted value: "'x' is not a number."
    Types.Add<KnotSnare, Snare>("Game.KnotSnare")
        .With(ParamNamesAttribute{.StringForms = {{"Knot", &IsDigits, "is not a number."}}});
    // Tight passes although its second Knot is no number, because the first entry of a name is the
    // one read. Loose fails, and Late stands behind it to show where loading ends.
    SetConfigFile("Snares.json", R"({
        "Tight": {"EntityType": "KnotSnare", "StringParams": [
            {"Name": "Knot", "Value": "12"}, {"Name": "Knot", "Value": "never read"}]},
        "Loose": {"EntityType": "KnotSnare", "StringParams": [{"Name": "Knot", "Value": "x"}]},
        "Late": {"EntityType": "KnotSnare"}})");
    Manager.Start();

    EXPECT_THAT([&] { Manager.GetDefineCount<SnareDefine>(); },
                ThrowsMessage<InvalidDataException>(
                    "Snares.json: Loose.StringParams[0].Value: 'x' is not a number."));
    EXPECT_THAT(GetErrors(), IsEmpty());
    // The defines before the bad one stay, those after it were never added, and asking again does
    // not repeat the exception.
    EXPECT_TRUE(Manager.IsDefine<SnareDefine>("Tight"));
    EXPECT_FALSE(Manager.IsDefine<SnareDefine>("Late"));
}

TEST_F(Defines, AnEntityKeepsItsDefinePastStop) {
    Trap& pit = *CreateTrap("Pit");
    // Held weakly so that the test does not itself keep the define alive. After Stop, a successful
    // lock means that the entity holds it.
    const std::weak_ptr<const Define> old = Manager.GetDefine("Pit");
    Manager.Stop();

    EXPECT_EQ(old.lock().get(), &pit.GetDefine());
    // The new look-up reads the file again and makes another object. The old one is still alive,
    // so the two addresses cannot coincide by chance.
    EXPECT_NE(Manager.GetDefine("Pit"), old.lock());
}

TEST_F(Defines, DestroyRunsOnceHoweverItIsRepeatedAndHandlersSurviveReuse) {
    Trap& trap = *CreateTrap("Pit");
    std::vector<std::string> steps;
    // Records the state and then calls Destroy again, from within the event, within the hook and
    // after the end. Each repeat must change nothing.
    const auto note = [&](const char* step) {
        steps.push_back(Format("{0} {1} {2}", step, trap.IsDestroying(), trap.IsDestroyed()));
        trap.Destroy();
    };
    trap.OnDestroy += [&](Trap&) { note("event"); };
    trap.OnTearDown += [&] { note("hook"); };
    trap.Destroy();
    note("after");
    EXPECT_THAT(steps, ElementsAre("event True False", "hook True False", "after False True"));

    // The pool hands out the same object again, no longer marked destroyed and with its handlers
    // still attached. The second destruction adds an event and a hook step to the three before,
    // which makes five.
    ASSERT_EQ(CreateTrap("Pit", 2), &trap);
    EXPECT_FALSE(trap.IsDestroyed());
    trap.Destroy();
    EXPECT_EQ(steps.size(), 5u);
}

TEST_F(Defines, AFailureWhileDestroyingStillReturnsTheEntity) {
    Trap& badHandler = *CreateTrap("Pit");
    Trap& badHook = *CreateTrap("Pit");
    badHandler.OnDestroy += [](Trap&) { throw TimeoutException("handler"); };
    badHook.OnTearDown += [] { throw TimeoutException("hook"); };

    // The exception reaches the caller in both cases, yet neither entity stays counted as in use.
    EXPECT_THROW(badHandler.Destroy(), TimeoutException);
    EXPECT_THROW(badHook.Destroy(), TimeoutException);
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
    // The flags depend on where it failed: after a throwing handler the entity counts as
    // destroyed, after a throwing hook it is still marked as destroying.
    EXPECT_TRUE(badHandler.IsDestroyed());
    EXPECT_TRUE(badHook.IsDestroying());
    EXPECT_FALSE(badHook.IsDestroyed());
}

TEST_F(Defines, EntitiesCompareBySignedIdAndDefinesByCollatedName) {
    const Trap* negative = CreateTrap("Pit", -1);
    const Trap* large = CreateTrap("Spikes", 1LL << 32);
    // Compared as unsigned numbers, -1 would be the larger of the two.
    EXPECT_EQ(EntityComparer<Trap>::Compare(*negative, *large), -1);
    // The low 32 bits of this id are all zero, so a hash of 1 shows that the upper half is counted
    // in.
    EXPECT_EQ(EntityEqualityComparer<Trap>::GetHashCode(large), 1);
    // The defines differ; equality looks at the id alone.
    EXPECT_TRUE(EntityEqualityComparer<Trap>::Equals(negative, CreateTrap("Spikes", -1)));

    Define lower;
    lower.Name = "pit";
    // By character code "Pit" would come first, since capitals precede small letters. Collation
    // puts the small letter first.
    EXPECT_LT(DefineComparer::Compare(lower, negative->GetDefine()), 0);
}

} // namespace
} // namespace Wallkeep
