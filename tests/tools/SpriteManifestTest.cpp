/*
 * Checks how the sprite manifest is parsed: bad entries must raise a ManifestError whose text
 * leads to the mistake, and good ones must combine atlas defaults with their own fields. Both
 * tests go through the Parse helper, which wraps fragments of JSON into a whole manifest. The
 * error cases are a table of fragments run by one parameterised test.
 */
#include "atlas/SpriteManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::AtlasTool {
namespace {

// Both arguments are the inside of a JSON object, without the outer braces. The default declares
// one atlas "ui" with no settings, which is why the bad entries below can refer to it.
SpriteManifest Parse(const std::string& sprites, const std::string& atlases = R"("ui": {})") {
    return SpriteManifest::Parse(R"({"atlases": {)" + atlases + R"(}, "sprites": {)" + sprites + "}}",
                                 "art/sprites.json");
}

// One faulty "sprites" body and the pieces of text that must all appear in its error.
struct BadManifest {
    const char* sprites;
    std::vector<const char*> mentions;
};

class ManifestErrors : public testing::TestWithParam<BadManifest> {};

TEST_P(ManifestErrors, NameFileEntryAndField) {
    const BadManifest& bad = GetParam();
    try {
        Parse(bad.sprites);
        // FAIL records the failure and returns, so a manifest that is wrongly accepted does not
        // reach the checks on the error text.
        FAIL() << "accepted " << bad.sprites;
    } catch (const ManifestError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("art/sprites.json"), std::string::npos) << text;
        for (const char* mention : bad.mentions) {
            EXPECT_NE(text.find(mention), std::string::npos) << text;
        }
    }
}

// Each entry breaks one rule. Among them: a repeated key is an error and does not replace the
// first one, a border list of three numbers is refused, and a border cannot go with trimming. The
// last case is a syntax error from a trailing comma, so its message can name the file but no
// sprite.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestErrors,
    testing::Values(
        BadManifest{R"("panel": {"atlas": "ui", "svg": "p.svg", "bordr": 4})", {"sprite \"panel\"", "\"bordr\""}},
        BadManifest{R"("coin": {"atlas": "itms", "emoji": "1fa99"})", {"sprite \"coin\"", "\"itms\""}},
        BadManifest{R"("coin": {"atlas": "ui"})", {"sprite \"coin\"", "source"}},
        BadManifest{R"("coin": {"emoji": "1fa99"})", {"sprite \"coin\"", "\"atlas\""}},
        BadManifest{R"("coin": {"atlas": "ui", "emoji": "1fa99", "svg": "c.svg"})", {"sprite \"coin\"", "both"}},
        BadManifest{R"("coin": {"atlas": "ui", "emoji": "1fz99"})", {"sprite \"coin\"", "1fz99"}},
        BadManifest{R"("a": {"atlas": "ui", "svg": "../secret.svg"})", {"sprite \"a\"", "\"svg\""}},
        BadManifest{R"("a": {"atlas": "ui", "svg": "a.svg", "border": [1, 2, 3]})", {"sprite \"a\"", "\"border\""}},
        BadManifest{R"("a": {"atlas": "ui", "svg": "a.svg", "border": 4, "trim": true})", {"sprite \"a\"", "trimmed"}},
        BadManifest{R"("a": {"atlas": "ui", "svg": "a.svg", "size": 0})", {"sprite \"a\"", "\"size\""}},
        BadManifest{R"("a": {"atlas": "ui", "svg": "a.svg", "ppu": -1})", {"sprite \"a\"", "\"ppu\""}},
        BadManifest{R"("a": {"atlas": "ui", "svg": "a.svg", "shadow": {"blurr": 2}})", {"sprite \"a\"", "\"blurr\""}},
        BadManifest{R"("a": {"atlas": "ui", "svg": "a.svg", "shadow": {"color": "red"}})",
                    {"sprite \"a\"", "shadow.color"}},
        BadManifest{R"("a": {"atlas": "ui", "svg": "a.svg"}, "a": {"atlas": "ui", "svg": "b.svg"})",
                    {"\"a\"", "twice"}},
        BadManifest{R"("a": {"atlas": "ui", "svg": "a.svg",})", {"not valid JSON"}}));

TEST(SpriteManifest, AtlasDefaultsApplyAndSpritesOverrideThem) {
    // The line break after the comment in the JSON matters: without it the comment would swallow
    // the coin entry.
    const auto manifest = Parse(
        R"(// comments are allowed
           "coin": {"atlas": "items", "emoji": "U+1FA99"},
           "lock": {"atlas": "items", "emoji": "1F512-FE0F", "size": [64, 48], "shadow": false, "pivot": [0.5, 0]})",
        R"("items": {"size": 128, "trim": true, "shadow": {"blur": 4, "offset": [0, -2]}})");
    ASSERT_EQ(manifest.sprites.size(), 2u);
    const SpriteEntry& coin = manifest.sprites[0];
    // Code points are normalised: the "U+" prefix goes and letters become lower case, while a
    // "-fe0f" suffix is kept, as the lock shows.
    EXPECT_EQ(coin.file, "1fa99");
    EXPECT_TRUE(coin.trim);
    // Size and shadow are optional, so they are asserted before being dereferenced.
    ASSERT_TRUE(coin.size && coin.shadow);
    // A single number such as 128 sets fit; a pair such as [64, 48] gives an exact width and
    // height and clears it.
    EXPECT_TRUE(coin.size->fit);
    EXPECT_EQ(coin.size->width, 128);
    EXPECT_EQ(coin.shadow->blur, 4);
    EXPECT_EQ(coin.shadow->offset[1], -2);
    // Opacity is not in the atlas shadow and so keeps the struct's default. Comparing with a fresh
    // ShadowOptions lets that default change without touching the test.
    EXPECT_EQ(coin.shadow->opacity, ShadowOptions{}.opacity);

    const SpriteEntry& lock = manifest.sprites[1];
    EXPECT_EQ(lock.file, "1f512-fe0f");
    // An explicit false switches off the shadow inherited from the atlas.
    EXPECT_FALSE(lock.shadow);
    EXPECT_FALSE(lock.size->fit);
    EXPECT_EQ(lock.size->height, 48);
    EXPECT_EQ(lock.pivot[1], 0);
    EXPECT_NE(coin.Canonical(), lock.Canonical());
}

}  // namespace
}  // namespace Engine::AtlasTool
