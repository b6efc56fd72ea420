/*
 * Passes texts with and without marked keys to ReportMarked and compares the keys that the OnShown
 * listener receives, in their order.
 */
#include "engine/text/MissingTextKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(MissingTextKey, EachMarkedKeyIsReportedOnceAndAnUnclosedMarkerIsNot) {
    std::vector<std::string> reported;
    MissingTextKey::OnShown().Add(Key("test"), [&](std::string_view key) { reported.emplace_back(key); });
    const struct {
        const char* text;
        std::vector<std::string> keys;
    } cases[] = {
        {"Herbs", {}},
        {"#!#herb_info#!#", {"herb_info"}},
        {"#!#a#!#, 3 and #!#b#!#", {"a", "b"}},
        {"50% #!#open", {}},
    };
    for (const auto& c : cases) {
        reported.clear();
        MissingTextKey::ReportMarked(c.text);
        EXPECT_EQ(reported, c.keys) << c.text;
    }
    // The listener holds a reference to a local of this test, so it must be gone before the test
    // returns.
    MissingTextKey::OnShown().RemoveAll(Key("test"));
}

}  // namespace
}  // namespace Engine
