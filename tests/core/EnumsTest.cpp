/*
 * Checks the enum-like classes whose members are objects around an int or a string. Members are
 * compared and printed by value, listed by name together with values supplied at run time, and
 * used as keys of dictionaries built from parallel key and value lists. The small classes at the
 * top stand for the different uses.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/enums/IEnumDictionary.h"
#include "core/enums/IEnumUtilities.h"
#include "core/enums/Icons.h"

using namespace Dravik;

namespace {

class Bubble : public CustomEnum<int32_t> {
public:
    using CustomEnum::CustomEnum;
};

class Event : public CustomEnum<std::string>, public IEnumAuto<std::string> {
public:
    using CustomEnum::CustomEnum;
    std::string GetValue(const std::string&, const std::string& current) const override { return current; }
    std::vector<std::pair<std::string, std::string>> GetAutoValues() const override {
        // One of each case against the declared members: a new name, an exact repeat, and a taken
        // name with another value.
        return {{"C", "c"}, {"A", "a"}, {"B", "other"}};
    }
};

class IconSprites : public CustomEnumDictionary<Icons, int32_t, std::string> {};

class Login : public CustomIndex<int> {
protected:
    const std::vector<std::pair<std::string, int>>& StaticFields() const override {
        // The repeated name is deliberate: a lookup has to take the first one, 1.
        static const std::vector<std::pair<std::string, int>> fields{{"google", 1}, {"local", 2}, {"google", 3}};
        return fields;
    }
};

}  // namespace

TEST(CustomEnum, MembersCompareByValue) {
    EXPECT_EQ(Icons::ok, Icons(1));
    EXPECT_TRUE(Icons::ok == 1);
    EXPECT_FALSE(Icons::cancel == 1);
    // Equality looks at the value alone, so members of two different classes can be equal.
    EXPECT_TRUE(Icons::ok == Bubble(1));
    EXPECT_EQ(static_cast<int32_t>(Icons::storage), 21);
    EXPECT_EQ(Icons::wip.ToString(), "18");
    EXPECT_EQ(Icons::flip.CompareTo(&Icons::wip), 1);
    EXPECT_EQ(Icons::flip.GetDefinitionLine(), "new Icons(19)");

    const Event none;
    EXPECT_EQ(none.ToString(), "null");
    const Event text("b");
    // A missing value on either side compares as 0, so 0 does not prove that two members are
    // equal.
    EXPECT_EQ(none.CompareTo(&text), 0);
    EXPECT_EQ(text.CompareTo(nullptr), 0);
    EXPECT_TRUE(none.EqualsValue(std::nullopt));
    EXPECT_FALSE(Event("a").EqualsValue(std::nullopt));
    EXPECT_TRUE(Event("a") == std::string("a"));
    // Text values are quoted in the definition line, numbers are not.
    EXPECT_EQ(Event("LOGIN").GetDefinitionLine(), "new Event(\"LOGIN\")");
}

TEST(CustomEnum, MembersByNameAndDictionaries) {
    const auto icons = IEnumUtilities::GetValues<Icons, int32_t>();
    ASSERT_EQ(icons.size(), 11u);
    EXPECT_EQ(icons.back(), (std::pair<std::string, int32_t>{"storage", 21}));

    IEnumUtilities::Declare<Event, std::string>("A", "a");
    IEnumUtilities::Declare<Event, std::string>("B", "b");
    const auto members = IEnumUtilities::GetMembers<Event, std::string>(true);
    std::vector<std::string> names;
    for (const auto& [name, member] : members) names.push_back(name + "=" + member.ToString());
    // Declared members come first. C is added, the repeated A is dropped, and B, whose value
    // differs from the declared one, is kept as B_AUTO.
    EXPECT_EQ(names, (std::vector<std::string>{"A=a", "B=b", "C=c", "B_AUTO=other"}));
    const auto declaredOnly = IEnumUtilities::GetMembers<Event, std::string>(false);
    EXPECT_EQ(declaredOnly.size(), 2u);

    IconSprites sprites;
    sprites.keys = {1, 21};
    sprites.values = {"icon_ok", "icon_storage"};
    EXPECT_EQ(sprites.Get(Icons::storage), "icon_storage");
    EXPECT_EQ(sprites.Get(Icons::wip), "");
    EXPECT_EQ(sprites.Get(static_cast<const Icons*>(nullptr)), "");

    IconSprites repeated;
    repeated.keys = {1, 2, 1};
    repeated.values = {"a", "b", "c"};
    // Key 1 has a value, yet asking for it throws: the first lookup builds the whole table and
    // fails on the third key.
    EXPECT_THROW(repeated.Get(1), std::invalid_argument);
    EXPECT_EQ(repeated.Get(2), "b");  // the pairs before the failure stay
    IconSprites shortItems;
    shortItems.keys = {1, 2};
    shortItems.values = {"a"};
    // Key 2 has no partner in values, which fails the build even though key 1 has one.
    EXPECT_THROW(shortItems.Get(1), std::out_of_range);

    Login login;
    login.key = "google";
    EXPECT_EQ(login.Get(), 1);
    login.key = "mail";
    EXPECT_FALSE(login.Get());
}
