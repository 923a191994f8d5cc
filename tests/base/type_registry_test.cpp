/*
 * Checks a registry that creates objects from a type's name and finds attributes along the chain
 * of registered bases. Types are added to a module with their base and attributes, then looked up
 * by name or by C++ type.
 */
#include "base/type_registry.h"

#include <gmock/gmock.h>

#include "base/exception.h"

namespace Wallkeep {
namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual int GetCorners() const = 0;
};
struct Painted {
    virtual ~Painted() = default;
};
// Shape is the second base, so a pointer to it differs from the start of the object and creation
// has to adjust it.
struct Polygon : Painted, Shape {};
struct Square : Polygon {
    int GetCorners() const override { return 4; }
};

TEST(TypeRegistry, CreatesByNameAsAnyBaseAndInheritsMetadata) {
    TypeRegistry registry;
    TypeModule& types = registry.AddModule("Shapes");
    // The base may be named before it is registered itself.
    types.Add<Square, Polygon>("Shapes.Flat.Square").With(1);
    types.Add<Polygon, Shape>("Shapes.Polygon").With(2, 2.5);
    const TypeInfo& square = *registry.Find("Shapes.Flat.Square");

    EXPECT_EQ(square.GetName(), "Square");
    EXPECT_EQ(square.Create<Shape>()->GetCorners(), 4);
    // The type's own 1 hides the base's 2, while the double below comes from the base.
    EXPECT_EQ(*square.FindAttribute<int>(), 1);
    EXPECT_EQ(*square.FindAttribute<double>(), 2.5);
    EXPECT_EQ(square.FindAttribute<char>(), nullptr);

    EXPECT_THROW(square.Create<std::exception>(), InvalidCastException);
    // Polygon leaves GetCorners pure, so it can be registered but not created.
    EXPECT_THROW(registry.Get<Polygon>().Create<Shape>(), InvalidOperationException);
    EXPECT_THROW(registry.Get<Painted>(), KeyNotFoundException);
    EXPECT_THROW(types.Add<Square>("Shapes.Other"), ArgumentException);
    EXPECT_THROW(types.Add<Painted>("Shapes.Polygon"), ArgumentException);
}

} // namespace
} // namespace Wallkeep
