/*
 * Checks how a class reference is stored as text and how the subclasses of a base are listed for a
 * picker. A small tree of described classes supplies both: TypeSerialized writes a qualified name
 * and looks it up again on reading, and ScriptInfo turns the tree into sorted paths with matching
 * indexes. The classes lie outside the anonymous namespace, and their names and nesting are part
 * of the expected results.
 */
#include "core/types/TypeSerialized.h"

#include <gtest/gtest.h>

#include "base/Describe.h"
#include "core/types/ScriptInfo.h"

namespace Dravik {

// Picker: Tool (abstract) > Hammer > GoldenHammer, Tool > apple.
class Tool : public Engine::Object {
    DESCRIBED(Tool, Engine::Object)

public:
    virtual void Use() = 0;
};
class Hammer : public Tool {
    DESCRIBED(Hammer, Tool)

public:
    void Use() override {}
};
// Inherits Use from Hammer, so it is concrete and gets listed.
class GoldenHammer : public Hammer {
    DESCRIBED(GoldenHammer, Hammer)
};
// The lowercase name tests the sort order: by ASCII it would follow Hammer, but the list expects
// it first.
class apple : public Tool {
    DESCRIBED(apple, Tool)

public:
    void Use() override {}
};
struct Toolbox {
    DESCRIBED_STRUCT(Toolbox)

public:
    // Wrapped in a described struct so that reading goes through a field, as in saved data.
    TypeSerialized kind;
};

DESCRIBE(Tool)
DESCRIBE(Hammer)
DESCRIBE(GoldenHammer)
DESCRIBE(apple)
DESCRIBE(Toolbox)
void Tool::Describe(Engine::Type<Tool>&) {}
void Hammer::Describe(Engine::Type<Hammer>&) {}
void GoldenHammer::Describe(Engine::Type<GoldenHammer>&) {}
void apple::Describe(Engine::Type<apple>&) {}
void Toolbox::Describe(Engine::Type<Toolbox>& type) { type.Field("kind", &Toolbox::kind); }

namespace {

TEST(TypeSerialized, StoresTheQualifiedNameAndResolvesItBack) {
    TypeSerialized reference(&GoldenHammer::StaticType());
    const Engine::JsonValue written = Engine::Codec<TypeSerialized>::Write(reference);
    EXPECT_EQ(written, Engine::JsonValue("Dravik::GoldenHammer"));
    Toolbox box;
    Engine::LoadContext context;
    // The same box and context serve three reads: each must replace the previous class, and one
    // error check at the end covers them all.
    Engine::Codec<Toolbox>::Read(box, Engine::JsonObject{{"kind", written}}, context);
    EXPECT_EQ(box.kind.Type(), &GoldenHammer::StaticType());
    EXPECT_EQ(box.kind.ToString(), "GoldenHammer");
    // A name no class has, and a short name, give no class and no error.
    Engine::Codec<Toolbox>::Read(box, Engine::JsonObject{{"kind", "Dravik::Anvil"}}, context);
    EXPECT_EQ(box.kind.Type(), nullptr);
    // Without its namespace the name is not resolved, although a class Hammer exists. The text is
    // kept even so, and can be read back.
    Engine::Codec<Toolbox>::Read(box, Engine::JsonObject{{"kind", "Hammer"}}, context);
    EXPECT_EQ(box.kind.Type(), nullptr);
    EXPECT_EQ(box.kind.AssemblyQualifiedName(), "Hammer");
    EXPECT_FALSE(context.HasErrors());
}

TEST(TypeSerialized, ComparesByResolvedClass) {
    const TypeSerialized a(&Hammer::StaticType()), b(&Hammer::StaticType()), none, other(&apple::StaticType());
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == other);
    // An empty reference equals a null pointer from either side, but Equals given the address of
    // an empty reference is false, even for itself.
    EXPECT_TRUE(static_cast<const TypeSerialized*>(nullptr) == none);
    EXPECT_TRUE(none.Equals(nullptr));
    EXPECT_FALSE(none.Equals(&none));
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(none.GetHashCode(), -1);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(none.ToString(), "");
}

TEST(ScriptInfo, ListsConcreteSubclassesSortedByPath) {
    const ScriptInfo& info = ScriptInfo::Get(Tool::StaticType(), false, true, false);
    // Both lists run in path order, so an index means the same class in each. Index 0 is the
    // "noone" choice, for which Item gives null, as it does for an index outside the list.
    EXPECT_EQ(info.Names, (std::vector<std::string>{"noone", "apple", "Hammer", "Hammer/GoldenHammer"}));
    EXPECT_EQ(info.NamesFlat, (std::vector<std::string>{"noone", "apple", "Hammer", "GoldenHammer"}));
    EXPECT_EQ(info.Item(0), nullptr);
    EXPECT_EQ(info.Item(2), &Hammer::StaticType());
    EXPECT_EQ(info.Item(4), nullptr);
    EXPECT_EQ(info.Item(-1), nullptr);
    EXPECT_EQ(info.FindIndex(&GoldenHammer::StaticType()), 3);
    EXPECT_EQ(info.FindIndex(&Tool::StaticType()), -1);
    // The same arguments give the same object, so the result is kept and its address may be
    // compared. GetOnce below returns its own copy.
    EXPECT_EQ(&ScriptInfo::Get(Tool::StaticType(), false, true, false), &info);

    // The abstract base is listed only when both the base and abstract classes are asked for.
    EXPECT_EQ(ScriptInfo::GetOnce(Tool::StaticType(), true, false, false).Subtypes.size(), 3u);
    const ScriptInfo withBase = ScriptInfo::GetOnce(Tool::StaticType(), true, true, true);
    EXPECT_EQ(withBase.Names, (std::vector<std::string>{"noone", "apple", "Hammer", "Hammer/GoldenHammer", "Tool"}));
    // The path starts below the given base; without one it goes up to Tool but leaves out
    // Engine::Object.
    EXPECT_EQ(ScriptInfo::GetFullPath(GoldenHammer::StaticType(), &Tool::StaticType()), "Hammer/GoldenHammer");
    EXPECT_EQ(ScriptInfo::GetFullPath(GoldenHammer::StaticType(), nullptr), "Tool/Hammer/GoldenHammer");
}

}  // namespace
}  // namespace Dravik
