/*
 * Exercises the helpers built on described types: value conversion, type queries and deep copies.
 * The fixture classes register fields, static values and attributes in their Describe functions,
 * and the tests read these back through ExType or let DeepCloneAdvanced walk them. What a class
 * leaves out of Describe matters as much as what it puts in. Conversion failures are observed
 * through a log sink that counts warnings.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/helpers/DeepClone.h"
#include "core/helpers/ExSystemObject.h"
#include "core/helpers/ExType.h"
#include "engine/scene/Component.h"

using namespace Dravik;
using Engine::JsonArray;
using Engine::JsonValue;

namespace TypeHelpersFixture {

enum class Tint { Red = 1, Green = 2 };
// Lists names and numbers, so that a conversion can find Green from the text "Green" as well as
// from 2.
DESCRIBE_ENUM(Tint, {"Red", 1}, {"Green", 2})

struct Leaf : Engine::Object {
    DESCRIBED(Leaf, Engine::Object)
public:
    int value = 0;
    // Points to the same class, which allows a chain to lead back to itself.
    std::shared_ptr<Leaf> next;
};
DESCRIBE(Leaf)
void Leaf::Describe(Engine::Type<Leaf>& type) {
    type.Field("value", &Leaf::value);
    type.Field("next", &Leaf::next);
}

struct Holder : Engine::Object {
    DESCRIBED(Holder, Engine::Object)
public:
    std::string title;
    std::shared_ptr<Leaf> a;
    std::shared_ptr<Leaf> b;
    // Left out of Describe on purpose of the copy test: a clone comes out with this empty.
    std::function<void()> callback;
};
DESCRIBE(Holder)
void Holder::Describe(Engine::Type<Holder>& type) {
    type.Field("title", &Holder::title);
    type.Field("a", &Holder::a);
    type.Field("b", &Holder::b);
}

// An empty tag; its presence on a type is the whole information.
struct Optional : ExType::Attribute {};

struct Base : Engine::Object {
    DESCRIBED(Base, Engine::Object)
public:
    // Being pure, this makes Base abstract, so creating a default instance of it has to fail.
    virtual void Run() = 0;
};
DESCRIBE(Base)
void Base::Describe(Engine::Type<Base>& type) {
    // Both the value and the attribute are attached to Base alone; Derived gets at them only by
    // lookups that climb to the base class.
    ExType::SetStaticFieldValue(type.Info(), "NameShort", std::string("bs"));
    ExType::AddCustomAttribute(type.Info(), std::make_shared<Optional>());
}

struct Derived : Base {
    DESCRIBED(Derived, Base)
public:
    void Run() override {}
    int level = 3;
};
DESCRIBE(Derived)
void Derived::Describe(Engine::Type<Derived>& type) {
    type.Field("level", &Derived::level);
    // Set on the subclass, so asking Base for it throws: lookups go up, not down.
    ExType::SetStaticFieldValue(type.Info(), "NameFull", std::string("derived"));
}

// A sibling of Derived, there to give the two a common base other than Engine::Object.
struct Other : Base {
    DESCRIBED(Other, Base)
public:
    void Run() override {}
};
DESCRIBE(Other)
void Other::Describe(Engine::Type<Other>&) {}

}  // namespace TypeHelpersFixture

using namespace TypeHelpersFixture;

namespace {
// Counts warnings while it lives. The sink captures this, so the object must stay where it was
// built and must not be copied. The destructor takes the sink out before the counter goes away,
// and sets quiet to false whatever it was before.
struct WarningCount {
    WarningCount() {
        Engine::Log::SetQuiet(true);
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view) {
            if (level == Engine::LogLevel::Warning) ++count;
        });
    }
    ~WarningCount() {
        Engine::Log::RemoveSink(sink);
        Engine::Log::SetQuiet(false);
    }
    int count = 0;
    int sink = 0;
};
}  // namespace

TEST(ExSystemObject, ConvertsNumbersAndTextsInvariantly) {
    // The locale belongs to the whole process, hence the return to "C" right after the check.
    // Where this locale is not installed, setlocale changes nothing.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale must not change the decimal point
    EXPECT_EQ(ExSystemObject::Cast<double>(JsonValue("3.5"), 0), 3.5);
    std::setlocale(LC_ALL, "C");
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2. Truncation would give 3
    // for the second, rounding away from zero 3 for the first.
    EXPECT_EQ(ExSystemObject::Cast<int>(JsonValue(2.5), 0), 2);
    EXPECT_EQ(ExSystemObject::Cast<int>(JsonValue(3.5), 0), 4);
    EXPECT_EQ(ExSystemObject::Cast<int>(JsonValue(-2.5), 0), -2);
    EXPECT_EQ(ExSystemObject::Cast<int8_t>(JsonValue(int64_t{127}), 0), 127);
    // This value is above the int64_t range, so the text must be parsed as unsigned and not pass
    // through a signed number or a double.
    EXPECT_EQ(ExSystemObject::Cast<uint64_t>(JsonValue("18446744073709551615"), 0), UINT64_MAX);
    EXPECT_EQ(ExSystemObject::Cast<int64_t>(JsonValue(" -42 "), 0), -42);
    EXPECT_EQ(ExSystemObject::Cast<float>(JsonValue(int64_t{7}), 0), 7.0f);
    EXPECT_TRUE(ExSystemObject::Cast<bool>(JsonValue("True"), false));
    EXPECT_EQ(ExSystemObject::Cast<std::string>(JsonValue(2.0), ""), "2");
    // Widened to double, 0.1f is about 0.10000000149; the text must not show those extra digits.
    EXPECT_EQ(ExSystemObject::Cast<std::string>(JsonValue(0.1f), ""), "0.1");
    EXPECT_EQ(ExSystemObject::Cast(JsonValue("Green"), Tint::Red), Tint::Green);
    EXPECT_EQ(ExSystemObject::Cast(JsonValue(int64_t{2}), Tint::Red), Tint::Green);
}

TEST(ExSystemObject, FailedConversionsWarnAndFallBack) {
    // Here warnings is the number expected from one failed conversion.
    struct Case {
        JsonValue value;
        int warnings;
    };
    // Texts and numbers that do not fit warn, 128 being one past the int8_t maximum. Null, arrays
    // and objects fail silently.
    const std::vector<Case> cases{
        {JsonValue("abc"), 1},           {JsonValue("3.5"), 1},
        {JsonValue(int64_t{128}), 1},    {JsonValue(1e300), 1},
        {JsonValue("99999999999"), 1},   {JsonValue(), 0},
        {JsonValue(JsonArray{1, 2}), 0}, {JsonValue(Engine::JsonObject{}), 0},
    };
    for (const auto& c : cases) {
        WarningCount warnings;
        // Starts at 5 to show that a failed TryCast overwrites the result with 0 and does not
        // leave it alone.
        int8_t result = 5;
        EXPECT_FALSE(ExSystemObject::TryCast(c.value, result)) << c.value.ToJson();
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ExSystemObject::Cast<int8_t>(c.value, 9), 9);
        // Twice the number, because TryCast and Cast each convert the value once.
        EXPECT_EQ(warnings.count, 2 * c.warnings) << c.value.ToJson();
    }
    // Two warnings are expected below: 1e300 exceeds the float range and "Blue" is no Tint. The
    // null values add none and give a default-constructed object.
    WarningCount warnings;
    EXPECT_EQ(ExSystemObject::Cast(JsonValue(1e300), 5.0f), 5.0f);
    EXPECT_EQ(ExSystemObject::Cast(JsonValue("Blue"), Tint::Red), Tint::Red);
    EXPECT_EQ(ExSystemObject::CastNew<std::vector<int>>(JsonValue()), std::vector<int>());
    EXPECT_EQ(ExSystemObject::CastNew<std::string>(JsonValue()), "");
    EXPECT_EQ(warnings.count, 2);
}

TEST(ExType, StaticValuesAttributesAndFields) {
    const auto& derived = Derived::StaticType();
    EXPECT_EQ(ExType::GetStaticFieldValue<std::string>(&derived, "NameShort"), "bs");
    EXPECT_EQ(ExType::GetStaticFieldValue<std::string>(&derived, "NameFull"), "derived");
    EXPECT_THROW(ExType::GetStaticFieldValue<std::string>(&Base::StaticType(), "NameFull"), std::invalid_argument);
    // The stored type must match exactly; a string is not converted to int.
    EXPECT_THROW(ExType::GetStaticFieldValue<int>(&derived, "NameShort"), std::bad_any_cast);
    EXPECT_THROW(ExType::GetStaticFieldValue<std::string>(nullptr, "NameShort"), std::invalid_argument);
    EXPECT_THROW(ExType::GetStaticFieldValue<std::string>(&derived, ""), std::invalid_argument);

    // The second argument decides whether attributes of base classes count; Derived has none of
    // its own.
    EXPECT_EQ(ExType::GetCustomAttributes<Optional>(&derived, true).size(), 1u);
    EXPECT_TRUE(ExType::GetCustomAttributes<Optional>(&derived, false).empty());
    EXPECT_THROW(ExType::GetCustomAttributes<Optional>(nullptr, true), std::invalid_argument);

    Derived object;
    // Differs from the initial 3, so the value read must come from this object.
    object.level = 12;
    EXPECT_EQ(ExType::GetFieldValue<int>(&object, "level"), 12);
    EXPECT_THROW(ExType::GetFieldValue<int>(&object, "missing"), std::invalid_argument);
    EXPECT_THROW(ExType::GetFieldValue<int>(static_cast<Engine::Object*>(nullptr), "level"), std::invalid_argument);
}

TEST(ExType, NamesDefaultsAndCommonBases) {
    // The clone suffix goes together with a blank before it, but a name made of nothing else is
    // kept, so the result is not empty.
    EXPECT_EQ(ExType::GetPrefabName("Crate (Clone)"), "Crate");
    EXPECT_EQ(ExType::GetPrefabName("Crate(Clone)"), "Crate");
    EXPECT_EQ(ExType::GetPrefabName("Crate"), "Crate");
    EXPECT_EQ(ExType::GetPrefabName("(Clone)"), "(Clone)");
    EXPECT_EQ(*ExType::FullNameDots(&Derived::StaticType()), "TypeHelpersFixture.Derived");
    EXPECT_FALSE(ExType::FullNameDots(nullptr));

    EXPECT_EQ(ExType::GetParentType({&Derived::StaticType(), &Other::StaticType()}), &Base::StaticType());
    // With a single class the answer is its direct base, except that Leaf, which sits right under
    // Engine::Object, gives itself.
    EXPECT_EQ(ExType::GetParentType({&Derived::StaticType()}), &Base::StaticType());
    EXPECT_EQ(ExType::GetParentType({&Leaf::StaticType(), &Holder::StaticType()}), &Engine::Object::StaticType());
    EXPECT_EQ(ExType::GetParentType({&Leaf::StaticType()}), &Leaf::StaticType());

    EXPECT_TRUE(ExType::IsType<Base>(Derived::StaticType()));
    EXPECT_FALSE(ExType::IsType<Leaf>(Derived::StaticType()));
    EXPECT_EQ(*ExType::GetElementType<std::vector<Leaf>>(), typeid(Leaf));
    EXPECT_FALSE(ExType::GetElementType<int>());
    // A concrete class gives an instance and an abstract one throws, whereas Component gives an
    // empty result without throwing.
    EXPECT_TRUE(ExType::CreateDefaultSerialization(Derived::StaticType()));
    EXPECT_THROW(ExType::CreateDefaultSerialization(Base::StaticType()), std::exception);
    EXPECT_FALSE(ExType::CreateDefaultSerialization(Engine::Component::StaticType()));
}

TEST(DeepClone, KeepsSharingAndCyclesAndDropsCallbacks) {
    auto holder = std::make_shared<Holder>();
    holder->title = "t";
    holder->a = std::make_shared<Leaf>();
    holder->a->value = 4;
    // Two fields share one Leaf; a copy made field by field would split it in two.
    holder->b = holder->a;
    holder->a->next = std::make_shared<Leaf>();
    holder->a->next->next = holder->a->next;  // a cycle of one
    holder->callback = [] {};

    const std::shared_ptr<Holder> copy = DeepCloneAdvanced(holder);
    // Stops the test here on failure, as the lines below dereference both pointers.
    ASSERT_TRUE(copy && copy->a);
    EXPECT_NE(copy.get(), holder.get());
    EXPECT_NE(copy->a.get(), holder->a.get());
    EXPECT_EQ(copy->a, copy->b);
    EXPECT_EQ(copy->a->value, 4);
    EXPECT_EQ(copy->a->next->next, copy->a->next);
    EXPECT_NE(copy->a->next.get(), holder->a->next.get());
    EXPECT_FALSE(copy->callback);
    EXPECT_EQ(copy->title, "t");
    // The test owns cycles of shared_ptr; break them so the sanitizer sees no leak.
    copy->a->next->next.reset();
    holder->a->next->next.reset();

    // Copying into an existing object: title keeps the target's text, while a and b are filled and
    // still share one Leaf. The source's cycle is already broken, so the target gets none to clean
    // up.
    Holder target;
    target.title = "kept";
    DeepCloneAdvanced(*holder, target);
    EXPECT_EQ(target.title, "kept");
    EXPECT_EQ(target.a, target.b);
    EXPECT_EQ(target.a->value, 4);
    // Source and target must be of the same class; here a Holder meets a Leaf.
    EXPECT_THROW(DeepCloneAdvanced(*holder, *holder->a), std::invalid_argument);

    const std::vector<int> levels{1, 2, 3};
    EXPECT_EQ(DeepClone(levels), levels);
}
