/*
 * Pins down how JSON values, objects and arrays are written and read back. The writing tests
 * compare whole texts, so key order, number forms and escapes are all fixed. The object test keeps
 * a plain list of keys beside the object and compares the two after sets and removals. The reading
 * tests check number types, refusal of the wrong kind and behaviour on damaged text.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Random.h"

using namespace Engine;

TEST(Json, WritesCompactAsciiInKeyOrder) {
    JsonObject o;
    o.Set("a", 1);
    o.Set("b", 2.5);
    o.Set("c", true);
    o.Set("d", nullptr);
    o.Set("e", "x\"y");
    EXPECT_EQ(o.ToJson(), R"({"a":1,"b":2.5,"c":true,"d":null,"e":"x\"y"})");
    o.Set("a", "again");  // replacing keeps the place
    EXPECT_EQ(o.ToJson().substr(0, 13), R"({"a":"again",)");
}

// Past a few keys an object finds them through a table: every key is still found, replaced in its place, removed
// with the others keeping their order, at each size around the table's growth and across the removals below it.
TEST(Json, ManyKeysKeepTheirOrderThroughSetsAndRemovals) {
    JsonObject o;
    std::vector<std::string> order;
    for (int i = 0; i < 300; ++i) {
        // 7919 shares no factor with 1000, so the 300 keys are all different but come in scattered
        // order: key0, key919, key838. A repeated key would replace a value and leave Count behind
        // the list.
        order.push_back("key" + std::to_string(i * 7919 % 1000));
        o.Set(order.back(), i);
        ASSERT_EQ(o.Count(), order.size());
        // Looks at every key while there are fewer than 20, then at about 20 spread over the list:
        // with 300 keys the step is 16.
        for (size_t k = 0; k < order.size(); k += 1 + order.size() / 20)
            ASSERT_EQ(o.Find(order[k])->AsInt(), static_cast<int64_t>(k)) << order[k];
    }
    EXPECT_FALSE(o.Has("key1000"));
    o.Set(order[150], "again");
    EXPECT_EQ((o.begin() + 150)->second.AsString(), "again");
    o["key1000"] = -1;
    order.push_back("key1000");
    EXPECT_EQ(o.Find("key1000")->AsInt(), -1);
    std::vector<std::string> removed;
    for (int i = 0; i < 290; ++i) {
        removed.push_back(order[static_cast<size_t>(i) % order.size()]);
        ASSERT_TRUE(o.Remove(removed.back()));
        // The place moves on as the list shrinks, so the first removals take the keys first at 0,
        // 2 and 4, leaving gaps instead of emptying one end.
        order.erase(order.begin() + i % static_cast<long>(order.size()));
        ASSERT_FALSE(o.Remove("key2000"));
    }
    for (const std::string& key : removed) EXPECT_FALSE(o.Has(key)) << key;
    ASSERT_EQ(o.Count(), order.size());
    size_t at = 0;
    for (const auto& [key, value] : o) {
        ASSERT_EQ(key, order[at++]);
        // Comparing addresses shows that the lookup leads to the very entry being iterated, not to
        // a stale place.
        EXPECT_EQ(o.Find(key), &value);
    }
}

TEST(Json, NumberAndTextForms) {
    struct Case {
        JsonValue value;
        const char* text;
    } cases[] = {
        {2.0, "2"},
        {1e15, "1E+15"},
        {0.00001, "1E-05"},
        {2e15, "2E+15"},
        {0.1, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {int64_t{-7}, "-7"},
        {"\xc3\xa9", "\"\\u00e9\""},
        {"a\nb", "\"a\\nb\""},
        {"/", "\"/\""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToJson(), c.text);
}

TEST(Json, ReadsIntegersAndDoublesByTheirText) {
    auto v = JsonValue::Parse(R"({"i": 3, "d": 3.0, "e": 2E+15, /* note */ "s": "\u00e9"})");
    ASSERT_TRUE(v);
    const JsonObject& o = v->AsObject();
    EXPECT_TRUE(o.Find("i")->IsInt());
    EXPECT_EQ(o.Find("d")->Type(), JsonType::Double);
    EXPECT_EQ(o.Find("e")->AsNumber(), 2e15);
    EXPECT_EQ(o.Find("s")->AsString(), "\xc3\xa9");
    EXPECT_FALSE(JsonObject::FromJson("[1]"));
    ASSERT_TRUE(JsonArray::FromJson("[1]"));
    EXPECT_EQ(JsonArray::FromJson("[1]")->Count(), 1u);
    EXPECT_FALSE(JsonObject::FromJson(""));
}

TEST(Json, SurvivesRandomDamageAndDeepNesting) {
    const std::string good = R"({"a":[1,2,{"b":"c\u0041","d":[true,false,null]}],"e":-1.5E-07})";
    Random random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        const int edits = random.Range(1, 6);
        for (int k = 0; k < edits; ++k) {
            // The upper bounds have to be exclusive: a place must lie inside the text, and the
            // string of inserted marks has indices 0 to 7.
            const int at = random.Range(0, static_cast<int>(text.size()));
            switch (random.Range(0, 3)) {
                case 0: text[static_cast<size_t>(at)] = static_cast<char>(random.Range(0, 256)); break;
                case 1: text.erase(static_cast<size_t>(at), 1); break;
                default: text.insert(static_cast<size_t>(at), 1, "{}[],:\"\\"[random.Range(0, 8)]);
            }
        }
        std::string error;
        auto parsed = JsonValue::Parse(text, &error);
        if (parsed) parsed->ToJson();
    }
    // The nesting limit has to stop this, not the missing brackets at the end, hence the check on
    // the error's words.
    std::string deep(100000, '[');
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(deep, &error));
    EXPECT_NE(error.find("deeper"), std::string::npos);
}
