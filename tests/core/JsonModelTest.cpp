/*
 * Checks the JSON model from three sides: the exact text it writes, the typed reads on top of it,
 * and lists of saveable objects going to records and back. Text and number formatting are compared
 * literally, because a change there would alter stored data. Several tests hold a log guard so
 * that expected warnings stay silent, and the typed reads also count them to tell a missing value
 * from an unreadable one. The last test feeds randomly damaged text through the same parse, write
 * and read steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "core/json/ISerializeableHelpers.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"

using namespace Dravik;

namespace {

// Smallest saveable object for the list tests. It remembers whether it was handed a null record,
// and its count falls back to -1 when "n" cannot be read.
struct Counter : ISerializable {
    int64_t count = 0;
    bool sawNone = false;
    std::optional<JsonObject> Serialize() override { return JsonObject{{"n", count}}; }
    void Deserialize(const JsonObject* data) override {
        sawNone = !data;
        count = JSONHelper::Get<int64_t>(data, "n", -1);
    }
};

// Silences the log and counts warnings for as long as it lives. The sink captures this object, so
// it must be removed before the object goes away. Leaving the scope switches quiet mode off
// without regard to its earlier state, so two guards should not overlap.
struct QuietLog {
    QuietLog() {
        Engine::Log::SetQuiet(true);
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view) {
            if (level == Engine::LogLevel::Warning) ++warnings;
        });
    }
    ~QuietLog() {
        Engine::Log::RemoveSink(sink);
        Engine::Log::SetQuiet(false);
    }
    int warnings = 0;
    int sink = 0;
};

}  // namespace

TEST(JsonModel, WritesTheExactCompactText) {
    JsonObject object;
    object.Set("a", int64_t{1});
    object.Set("b", 2.5);
    object.Set("c", true);
    object.Set("d", nullptr);
    object.Set("e", "x\"y");
    EXPECT_EQ(object.ToJson(), R"({"a":1,"b":2.5,"c":true,"d":null,"e":"x\"y"})");
    EXPECT_EQ(JsonValue("\xc3\xa9\n/").ToJson(), R"("\u00e9\n/")");
    // A whole double is written without a decimal point, so it would read back as an integer.
    EXPECT_EQ(JsonValue(3.0).ToJson(), "3");
    EXPECT_EQ(JsonValue(2e15).ToJson(), "2E+15");
    EXPECT_EQ(JsonValue(0.00001).ToJson(), "1E-05");
    // A float is written with the digits it needs as a float, not with the longer tail it would
    // show as a double.
    EXPECT_EQ(JsonValue(0.1f).ToJson(), "0.1");

    // The root must be an object for this call, so a well-formed array is refused like empty text.
    EXPECT_FALSE(JsonObject::FromJson("[1]"));
    EXPECT_FALSE(JsonObject::FromJson(""));
    const auto array = JsonArray::FromJson("[1]");
    ASSERT_TRUE(array);
    EXPECT_TRUE((*array)[0].IsInt());
    const auto back = JsonValue::Parse("[3, 2E+15, 2.0]");
    EXPECT_TRUE(back->AsArray()[0].IsInt());
    // An exponent or a decimal point makes the number a double even when its value is whole.
    EXPECT_EQ(back->AsArray()[1].Type(), Engine::JsonType::Double);
    EXPECT_EQ(back->AsArray()[2].Type(), Engine::JsonType::Double);
}

TEST(JsonModel, TypedReadsConvertOrFallBack) {
    QuietLog log;
    const auto data = JsonObject::FromJson(
        R"({"int":3, "text":"12", "bad":"abc", "none":null, "prio":"High", "prion":1, "half":2.5,
            "flag":"TRUE", "nested":{"x":1}, "list":[1,2]})");
    ASSERT_TRUE(data);
    // The type of the fallback selects the conversion: an integer reads as a double, the text "12"
    // as a number, and an enum from either its name or its number. None of these successful
    // conversions logs a warning.
    EXPECT_EQ(JSONHelper::Get(*data, "int", 0.0), 3.0);
    EXPECT_EQ(JSONHelper::Get(*data, "text", 0), 12);
    EXPECT_EQ(JSONHelper::Get(*data, "half", 0), 2);
    EXPECT_TRUE(JSONHelper::Get(*data, "flag", false));
    EXPECT_EQ(JSONHelper::Get(*data, "prio", Delay::Priority::Low), Delay::Priority::High);
    EXPECT_EQ(JSONHelper::Get(*data, "prion", Delay::Priority::Low), Delay::Priority::High);
    EXPECT_EQ(JSONHelper::GetForced<JsonObject>(*data, "nested").ToJson(), R"({"x":1})");
    EXPECT_EQ(JSONHelper::GetForced<JsonArray>(*data, "list").Count(), 2u);
    EXPECT_EQ(log.warnings, 0);

    // A missing key, a null value and a null object all give the fallback quietly. Only a value
    // that is present but cannot be converted, such as "abc" for a number, adds a warning.
    EXPECT_EQ(JSONHelper::Get(*data, "missing", 7), 7);
    EXPECT_EQ(JSONHelper::Get(*data, "none", 7), 7);
    EXPECT_EQ(JSONHelper::Get<int>(nullptr, "int", 7), 7);
    EXPECT_TRUE(JSONHelper::GetForced<JsonObject>(*data, "missing").Empty());
    EXPECT_EQ(log.warnings, 0);
    EXPECT_EQ(JSONHelper::Get(*data, "bad", 7), 7);
    EXPECT_EQ(log.warnings, 1);

    EXPECT_EQ(JSONHelper::ToValue(Delay::Priority::High).ToJson(), R"("High")");
    // No enumerator has the value 9, so the number is written in place of a name.
    EXPECT_EQ(JSONHelper::ToValue(static_cast<Delay::Priority>(9)).ToJson(), "9");
    EXPECT_EQ(JSONHelper::ToValue(DateTime(2027, 3, 1, 9, 0, 0)).ToJson(), R"("3/1/2027 9:00:00 AM")");

    int kept = 5;
    // On a missing key GetInto keeps the caller's value, whereas TryGet overwrites it with zero.
    EXPECT_FALSE(JSONHelper::GetInto(&*data, "missing", kept));
    EXPECT_EQ(kept, 5);
    int zeroed = 5;
    EXPECT_FALSE(JSONHelper::TryGet(*data, "missing", zeroed));
    EXPECT_EQ(zeroed, 0);
}

TEST(JsonModel, SaveableListsRoundTrip) {
    std::vector<std::shared_ptr<Counter>> list{std::make_shared<Counter>(), nullptr, std::make_shared<Counter>()};
    list[0]->count = 4;
    list[2]->count = 9;
    const JsonArray records = ISerializeableHelpers::Serialize(list);
    // The null entry is skipped on writing, so three list entries become two records and positions
    // are not preserved.
    EXPECT_EQ(records.ToJson(), R"([{"n":4},{"n":9}])");

    JsonArray withNone = records;
    // Reading is not the mirror of writing: a null record still produces an object, whose
    // Deserialize receives a null pointer.
    withNone.Add(nullptr);
    const auto back = ISerializeableHelpers::Deserialize<Counter>(&withNone);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1]->count, 9);
    EXPECT_TRUE(back[2]->sawNone);
    JsonArray wrong{1};
    EXPECT_THROW(ISerializeableHelpers::Deserialize<Counter>(&wrong), std::bad_cast);
    const JsonObject holder;
    EXPECT_TRUE(ISerializeableHelpers::Deserialize<Counter>(&holder, "items").empty());

    const std::vector<int> numbers{1, 2};
    const JsonArray plain = ISerializeableHelpers::ToJsonArray(&numbers);
    EXPECT_EQ(plain.ToJson(), "[1,2]");
    QuietLog log;
    const JsonArray mixed{1, "x", 2.5};
    // An element that cannot be converted becomes 0 and keeps its place in the list.
    EXPECT_EQ(ISerializeableHelpers::FromJsonArray<int>(&mixed), (std::vector<int>{1, 0, 2}));

    JsonObject tree{{"a", JsonObject{{"b", JsonArray{JsonObject{{"c", 1}}}}}}};
    // This reference points into the tree, so it is checked before the whole tree is cleared.
    JsonObject& inner = tree.Find("a")->AsObject();
    tree.Find("a")->AsObject().ClearRecursive();
    EXPECT_TRUE(inner.Empty());
    tree.ClearRecursive();
    EXPECT_TRUE(tree.Empty());
}

TEST(JsonModel, DamagedTextNeverBreaksTheReader) {
    QuietLog log;
    const std::string seed = R"({"it":{"coins":[1,2.5,-3E+07],"name":"caf\u00e9 \"x\"","ok":true,"n":null},"lvl":12,)"
                             R"("list":[[],{},[{"a":[1,{"b":"c"}]}]],"ltt":"123456789"})";
    // Mixes structural characters, digits and the letters of the literals with a control byte, the
    // two bytes of an accented letter and 0xFF, which never occurs in valid UTF-8.
    const std::string alphabet = "{}[]\",:\\/ 0123456789.eE+-truefalsnul\x01\xc3\xa9\xff";
    // The fixed seed makes a failing round repeatable.
    Engine::Random random(1234);
    int parsed = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = seed;
        const int edits = random.Range(1, 8);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(text.size())));
            switch (random.Range(0, 4)) {
                case 0: text.erase(at, 1); break;
                case 1:
                    text.insert(at, 1,
                                alphabet[static_cast<size_t>(random.Range(0, static_cast<int>(alphabet.size())))]);
                    break;
                case 2:
                    text[at] = alphabet[static_cast<size_t>(random.Range(0, static_cast<int>(alphabet.size())))];
                    break;
                default:
                    // Inserts a run of 1 to 599 opening brackets or braces to push the nesting
                    // depth.
                    text.insert(at,
                                std::string(static_cast<size_t>(random.Range(1, 600)), random.Range(0, 2) ? '[' : '{'));
                    break;
            }
        }
        const auto value = JsonValue::Parse(text);
        // Refusing damaged text is a valid outcome; only accepted text has to survive the round
        // trip.
        if (!value) continue;
        ++parsed;
        // Whatever reads must write text that reads again; from then on the text is stable (a double -0 is
        // written "-0" and reads back as the integer 0).
        const auto again = JsonValue::Parse(value->ToJson());
        ASSERT_TRUE(again) << value->ToJson();
        const std::string written = again->ToJson();
        EXPECT_EQ(JsonValue::Parse(written)->ToJson(), written);
        if (const JsonObject* object = value->TryObject()) {
            (void)JSONHelper::Get<int>(object, "lvl", 0);
            (void)JSONHelper::Get<int64_t>(object, "ltt", 0);
            (void)JSONHelper::GetForced<JsonObject>(object, "it");
        }
    }
    // Without this, a reader that refused everything would pass with no round trip tested.
    EXPECT_GT(parsed, 0);
    // The brackets are never closed, so refusal is the only right answer, but a reader that
    // recursed without a limit could exhaust the stack before reaching the end.
    const std::string deep(100000, '[');
    EXPECT_FALSE(JsonValue::Parse(deep));
}
