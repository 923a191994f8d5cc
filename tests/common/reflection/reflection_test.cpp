/*
 * Registers small classes with the type registry and checks what can be found out about them at
 * run time: attributes, methods, properties, enum members and commands. Types go into two modules,
 * whose order decides the order of a scan. Cat derives from Animal, so lookups can be followed
 * from a class to its base. Problems in the registered data are expected in the log while the rest
 * is still processed, whereas wrong arguments from a caller mostly throw.
 */
#include "common/messaging/command_manager.h"
#include "common/reflection/attribute_helper.h"
#include "common/reflection/enum_helper.h"
#include "common/reflection/property_helper.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each number makes a distinct type, so a test can register as many classes as it needs under
// names of its own choice.
template <int>
struct Marked {};

struct Tag {
    int Value = 0;
};

enum class Mood { Low = -1, Calm = 0, High = 5 };
WALLKEEP_ENUM(Mood, Low, Calm, High);

struct Animal {
    virtual ~Animal() = default;
    virtual void Wake() {}

    std::string Name;

    static void DescribeFields(FieldTable<Animal>& fields) {
        WALLKEEP_FIELD(fields, Name).With(Tag{3});
    }
};

struct Cat : Animal {
    void Wake() override { Feeling = Mood::High; }
    void Purr() {}
    bool IsYoung() const { return Age < 2; }

    std::int16_t Age = 0;
    Mood Feeling{};

    static void DescribeFields(FieldTable<Cat>& fields) {
        // The base is named first, yet its fields are listed after the class's own: Age 0, Feeling
        // 1, IsYoung 2, Name 3.
        fields.Base<Animal>();
        WALLKEEP_FIELD(fields, Age);
        WALLKEEP_FIELD(fields, Feeling);
        fields.Property<&Cat::IsYoung>("IsYoung");
    }
};

class Reflection : public CommonTest {
protected:
    TypeModule& First = TypeRegistry::Instance().AddModule("First");
    TypeModule& Second = TypeRegistry::Instance().AddModule("Second");
};

TEST_F(Reflection, AScanFollowsModuleOrderSkipsFailuresAndCanBeStopped) {
    // Second gets its type before First has one, so a scan that gives "ACD" follows the modules
    // and not the order of registration.
    Second.Add<Marked<4>>("D").With(Tag{4});
    First.Add<Marked<1>>("A").With(Tag{1});
    First.Add<Marked<0>>("Unmarked");
    // Two tags on one type make the answer ambiguous. The type is logged and passed over, and the
    // scan goes on to "C".
    First.Add<Marked<2>>("Ambiguous").With(Tag{2}, Tag{2});
    First.Add<Marked<3>>("C").With(Tag{3});
    // No tag seen by the scans has the value 0, so the default lets them run to the end.
    const auto scan = [](const ModuleNames& modules, int last = 0) {
        std::string seen;
        const bool ended =
            AttributeHelper::Foreach<Tag>(modules, [&](const Tag& tag, const TypeInfo& type) {
                seen += type.GetName();
                return tag.Value != last;
            });
        return ended ? seen : seen + " stopped";
    };

    EXPECT_EQ(scan(std::nullopt), "ACD");
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("more than one Tag")));
    EXPECT_EQ(scan(std::nullopt, 3), "AC stopped");
    EXPECT_EQ(scan(std::vector<std::string>{"Second", "First"}), "DAC");
    // An empty list selects no module at all, while nullopt selects every one.
    EXPECT_EQ(scan(std::vector<std::string>{}), "");
    EXPECT_THROW(scan(std::vector<std::string>{"Third"}), KeyNotFoundException);
}

TEST_F(Reflection, TheFirstAnswerAboutATypeStands) {
    using Helper = GetTypeAttributeHelper<Tag>;
    const TypeInfo& marked = First.Add<Marked<1>>("A").With(Tag{1});
    const TypeInfo& askedFirst = First.Add<Marked<2>>("B");
    const TypeInfo& addedFirst = First.Add<Marked<3>>("C");
    Helper::GetAttribute(marked);
    // Asking settles the answer, even when there is no tag. The later AddAttribute is therefore
    // ignored for this type and for `marked`, and takes effect only for `addedFirst`, which nobody
    // has asked about.
    Helper::GetAttribute(askedFirst);
    for (const TypeInfo* type : {&marked, &askedFirst, &addedFirst}) {
        Helper::AddAttribute(*type, {9});
    }

    EXPECT_EQ(Helper::GetAttribute(marked)->Value, 1);
    EXPECT_EQ(Helper::GetAttribute(askedFirst), nullptr);
    EXPECT_EQ(Helper::GetAttribute(addedFirst)->Value, 9);
}

TEST_F(Reflection, AnOverrideCarriesTheRecordOfItsBaseDeclaration) {
    First.Add<Animal>("Animal").WithMethod<Animal, &Animal::Wake>("Wake", Tag());
    const TypeInfo& type = First.Add<Cat, Animal>("Cat")
                               .WithMethod<Cat, &Cat::Purr>("Purr")
                               .WithMethod<Cat, &Cat::Wake>("Wake");

    const MethodInfo* method = AttributeHelper::GetMethod<Tag>(type);
    // Only Animal's Wake was registered with a Tag, but the method found is Cat's own override, at
    // index 1 after Purr.
    ASSERT_EQ(method, &type.GetOwnMethods()[1]);
    Cat cat;
    // The method expects a pointer to the class that owns it, so the object is cast to that class
    // before the call.
    method->Invoke(type.Cast(&cat, *method->Owner));
    EXPECT_EQ(cat.Feeling, Mood::High);
    EXPECT_EQ(AttributeHelper::GetMethod<int>(type), nullptr);
}

TEST_F(Reflection, PropertiesAreThoseOfTheRunTimeClassOwnOnesFirst) {
    First.Add<Cat, Animal>("Cat");
    Cat cat;
    // The static type is Animal, so finding Age and IsYoung through this reference proves that the
    // class of the object itself is used.
    const Animal& animal = cat;

    EXPECT_EQ(PropertyHelper::IndexOf(animal, "Age"), 0);
    EXPECT_EQ(PropertyHelper::IndexOf(animal, "Name"), 3);
    EXPECT_EQ(PropertyHelper::IndexOf(animal, "name"), -1);
    EXPECT_EQ(PropertyHelper::GetValue(animal, "IsYoung"), Json(true));
    EXPECT_TRUE(PropertyHelper::GetValue(animal, "Tail").IsNull());
    EXPECT_EQ(PropertyHelper::GetAttribute<Tag>(animal, "Name")->Value, 3);
    EXPECT_EQ(PropertyHelper::GetAttribute<Tag>(animal, "Tail"), nullptr);
    // The callback returns false at IsYoung, which has no setter, and that ends the walk with
    // false.
    EXPECT_FALSE(PropertyHelper::Foreach(
        animal, [](const FieldInfo& property) { return !property.IsReadOnly(); }));
}

TEST_F(Reflection, SettingAnIntegerPropertyConvertsTheValue) {
    Cat cat;
    // Halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4. Null becomes 0.
    const std::pair<Json, int> cases[] = {{"12", 12}, {2.5, 2}, {3.5, 4}, {true, 1}, {nullptr, 0}};
    for (const auto& [value, expected] : cases) {
        PropertyHelper::SetValue(cat, "Age", value);
        EXPECT_EQ(cat.Age, expected) << value.ToString();
    }
    PropertyHelper::SetValue(cat, "Name", "12");
    PropertyHelper::SetValue(cat, "Feeling", "-1");
    // Setting an unknown property does nothing and does not throw.
    PropertyHelper::SetValue(cat, "Tail", 1);
    EXPECT_EQ(cat.Name, "12");
    EXPECT_EQ(cat.Feeling, Mood::Low);

    // One more than a 16-bit integer can hold. The value is refused, not wrapped to -32768.
    EXPECT_THROW(PropertyHelper::SetValue(cat, "Age", 32768), OverflowException);
    EXPECT_THROW(PropertyHelper::SetValue(cat, "Age", 1e30), OverflowException);
    EXPECT_THROW(PropertyHelper::SetValue(cat, "Age", "old"), FormatException);
    EXPECT_THROW(PropertyHelper::SetValue(cat, "IsYoung", true), ArgumentException);
}

TEST(EnumHelper, ListsMembersInUnsignedOrder) {
    // As an unsigned value -1 is the largest, so Low comes after High.
    EXPECT_THAT(EnumHelper<Mood>::GetValues(), ElementsAre(Mood::Calm, Mood::High, Mood::Low));
    EXPECT_TRUE(EnumHelper<Mood>::Foreach([](Mood) { return true; }));
    EXPECT_FALSE(EnumHelper<Mood>::Foreach([](Mood mood) { return mood != Mood::High; }));
}

TEST_F(Reflection, TheFirstCommandKeepsItsIdAndItsName) {
    const TypeInfo& move = First.Add<Marked<1>>("Game.Move").With(CommandAttribute(5));
    // Id 5 is already taken by Move, so Jump is left out with a warning and its type has id 0
    // below.
    First.Add<Marked<2>>("Game.Jump").With(CommandAttribute(5));
    // Only the part after the dot counts as the name, so this one clashes with "Game.Move". It is
    // still found by its id and type, but the name stays with id 5.
    const TypeInfo& namesake = First.Add<Marked<3>>("Editor.Move").With(CommandAttribute(6));
    CommandManager& commands = CommandManager::Instance();
    commands.Start();

    EXPECT_THAT(GetWarnings(), ElementsAre("Command Jump - 5 is repeat"));
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("Move")));
    EXPECT_EQ(commands.GetTypeById(5), &move);
    EXPECT_EQ(commands.GetTypeById(6), &namesake);
    EXPECT_EQ(commands.GetIdByType(typeid(Marked<2>)), 0);
    EXPECT_EQ(commands.GetIdByType(typeid(Marked<3>)), 6);
    EXPECT_EQ(commands.GetIdByName("Move"), 5);

    commands.Stop();
    // Stop empties all three lookups. A missing type is reported as null and a missing id as 0.
    EXPECT_EQ(commands.GetTypeById(5), nullptr);
    EXPECT_EQ(commands.GetIdByType(typeid(Marked<1>)), 0);
    EXPECT_EQ(commands.GetIdByName("Move"), 0);
}

} // namespace
} // namespace Wallkeep
