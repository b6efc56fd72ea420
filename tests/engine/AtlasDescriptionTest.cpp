/*
 * Feeds small atlas texts to the parser, the file reader and the sprite name check, and compares
 * what comes back with fixed values. The first two tests parse strings, which covers fields,
 * defaults and error messages without touching the disk. The other two rewrite one ui.json step by
 * step, so each check depends on the writes before it and the steps cannot be reordered. The last
 * one also swaps the roots of the shared Assets object and moves the shared routine scheduler on
 * by frames, so it has to put the roots back.
 */
#include "engine/render/sprites/Atlas.h"

#include <gtest/gtest.h>

#include "base/Routine.h"
#include "engine/assets/Assets.h"
#include "engine/render/sprites/SpriteHandle.h"

#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

TEST(AtlasDescription, ReadsEveryFieldAndFillsDefaults) {
    const auto atlas = ParseAtlasDescription(R"({"name":"ui","size":[256,128],"sprites":{
        "plain":{"rect":[0,0,10,20]},
        "full":{"rect":[10,20,30,40],"trim":[2,3,40,50],"pivot":[0.5,0],"border":[1,2,3,4],"ppu":64}}})",
                                             "ui.json");
    EXPECT_EQ(atlas.name, "ui");
    EXPECT_EQ(atlas.size, IVec2(256, 128));
    ASSERT_EQ(atlas.sprites.size(), 2u);
    // Looks the sprites up by name, so this test does not rely on the order in which the parser
    // returns them.
    const Sprite& full = atlas.sprites[0].name == "full" ? atlas.sprites[0] : atlas.sprites[1];
    const Sprite& plain = atlas.sprites[0].name == "plain" ? atlas.sprites[0] : atlas.sprites[1];
    EXPECT_EQ(full.rect, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(full.trimOffset, Vec2(2, 3));
    EXPECT_EQ(full.originalSize, Vec2(40, 50));
    EXPECT_EQ(full.pivot, Vec2(0.5f, 0));
    EXPECT_EQ(full.border, Vec4(1, 2, 3, 4));
    EXPECT_EQ(full.pixelsPerUnit, 64);
    EXPECT_EQ(plain.originalSize, Vec2(10, 20));
    EXPECT_EQ(plain.pivot, Vec2(0.5f));
    EXPECT_EQ(plain.border, Vec4(0));
    EXPECT_EQ(plain.pixelsPerUnit, 100);
    EXPECT_FALSE(plain.Trimmed());
    // 10 x 20 pixels at 100 pixels per unit are 0.1 x 0.2 units, and the middle pivot puts the
    // lower corner at minus half of that.
    EXPECT_EQ(plain.NaturalRect(), (Rect{-0.05f, -0.1f, 0.1f, 0.2f}));
}

TEST(AtlasDescription, ErrorsNameTheFileAndField) {
    // The second string must appear somewhere in the message. A rect 5 wide does not fit an atlas
    // of 4 x 4; a trim offset of 1 plus 4 pixels passes an untrimmed width of 4; borders of 3 and
    // 3 add up to 6 on a sprite 4 across.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "ui.json: (file)"},
        {R"({"size":[4,4],"sprites":{}})", "ui.json: name"},
        {R"({"name":"ui","size":[4],"sprites":{}})", "ui.json: size"},
        {R"({"name":"ui","size":[0,4],"sprites":{}})", "ui.json: size"},
        {R"({"name":"ui","size":[4,4]})", "ui.json: sprites"},
        {R"({"name":"ui","size":[4,4],"sprites":{"a":{}}})", "sprites.a.rect: missing"},
        {R"({"name":"ui","size":[4,4],"sprites":{"a":{"rect":[0,0,5,1]}}})", "sprites.a.rect: lies outside"},
        {R"({"name":"ui","size":[4,4],"sprites":{"a":{"rect":[0,0,0,1]}}})", "sprites.a.rect"},
        {R"({"name":"ui","size":[4,4],"sprites":{"a":{"rect":[0,0,"1",1]}}})", "sprites.a.rect"},
        {R"({"name":"ui","size":[4,4],"sprites":{"a":{"rect":[0,0,4,4],"trim":[1,0,4,4]}}})", "sprites.a.trim"},
        {R"({"name":"ui","size":[4,4],"sprites":{"a":{"rect":[0,0,4,4],"border":[3,0,3,0]}}})", "sprites.a.border"},
        {R"({"name":"ui","size":[4,4],"sprites":{"a":{"rect":[0,0,4,4],"ppu":0}}})", "sprites.a.ppu"},
        {R"({"name":"ui","size":[4,4],"sprites":{"a":{"rect":[0,0,4,4],"pivto":[0,0]}}})", "sprites.a.pivto: unknown"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            ParseAtlasDescription(json, "ui.json");
            // A text that parses would otherwise pass in silence, since the only other check sits
            // in the catch.
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasDescription, AFileIsParsedOnceWhileItStaysAsItWasAndAgainOnceChangedOrMended) {
    const auto folder = std::filesystem::temp_directory_path() / "mendwick-atlas-description-test";
    // Leftovers of a run that stopped early must not be there for the first read.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / "ui.json";
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the next read.
    const auto write = [&path](const std::string& text) { std::ofstream(path, std::ios::trunc) << text; };
    write(R"({"name":"ui","size":[4,4],"sprites":{"b":{"rect":[0,0,1,1]},"a":{"rect":[1,1,1,1]}}})");
    const auto first = ReadAtlasDescription(path, "atlases/ui.json");
    ASSERT_EQ(first->sprites.size(), 2u);
    EXPECT_EQ(first->sprites[0].name, "a") << "sprites come in the order of their names";
    // Compares the pointers, not the contents: first is still held, so a newly parsed description
    // would have another address.
    EXPECT_EQ(ReadAtlasDescription(path, "atlases/ui.json"), first) << "an unchanged file is not parsed again";

    write(R"({"name":"ui","size":[4,4],"sprites":{"c":{"rect":[0,0,2,2]}}})");
    const auto changed = ReadAtlasDescription(path, "atlases/ui.json");
    ASSERT_EQ(changed->sprites.size(), 1u);
    EXPECT_EQ(changed->sprites[0].name, "c");

    write("{");
    EXPECT_THROW(ReadAtlasDescription(path, "atlases/ui.json"), std::runtime_error);
    write(R"({"name":"ui","size":[4,4],"sprites":{}})");
    EXPECT_TRUE(ReadAtlasDescription(path, "atlases/ui.json")->sprites.empty()) << "a file that failed is read again";
    try {
        ReadAtlasDescription(folder / "gone.json", "atlases/gone.json");
        ADD_FAILURE() << "read a file that is not there";
    } catch (const std::runtime_error& e) {
        // The message has to carry the name given as the second argument, as the path on disk has
        // no atlases folder in it.
        EXPECT_NE(std::string(e.what()).find("atlases/gone.json"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(folder);
}

TEST(AtlasDescription, SpriteNamesAreCheckedAgainstTheAtlasFileAsItChanges) {
    const auto folder = std::filesystem::temp_directory_path() / "mendwick-sprite-names-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "atlases");
    // The roots belong to an object shared with other tests, so they are kept here and restored at
    // the end.
    const auto roots = Assets::Main().Roots();
    Assets::Main().SetRoots({folder});
    const auto write = [&folder](const std::string& sprites) {
        std::ofstream(folder / "atlases/ui.json", std::ios::trunc)
            << R"({"name":"ui","size":[4,4],"sprites":{)" << sprites << "}}";
    };
    // No result means the name is good; it becomes "none" so that both outcomes compare as text.
    const auto problem = [](const std::string& path) { return SpriteHandle::Problem(path).value_or("none"); };
    write(R"("a":{"rect":[0,0,1,1]})");
    EXPECT_EQ(problem("ui/a"), "none");
    EXPECT_EQ(problem("ui/bee"), "\"ui/bee\": atlas \"ui\" has no sprite \"bee\"");
    EXPECT_EQ(problem("shop/a"), "\"shop/a\": there is no atlas \"shop\"");

    // Each text is of another length from the one before: a change within the file system's tick is told by the size.
    write(R"("bee":{"rect":[0,0,1,1]})");
    // A name found good may keep its answer until the frame ends, so the frame must move on before
    // the removal shows. A name that failed is looked up again at once, which is why the addition
    // below needs no new frame.
    RoutineScheduler::Main().BeginFrame(0.016, 0.016);
    EXPECT_EQ(problem("ui/a"), "\"ui/a\": atlas \"ui\" has no sprite \"a\"") << "one taken out, from the next frame";
    write(R"("bee":{"rect":[0,0,1,1]},"c":{"rect":[0,0,1,1]})");
    EXPECT_EQ(problem("ui/c"), "none") << "one added, at once";

    // The trailing comma alone makes this invalid JSON.
    write(R"("bee":{"rect":[0,0,1,1]},)");
    RoutineScheduler::Main().BeginFrame(0.016, 0.016);
    EXPECT_NE(problem("ui/bee").find("atlases/ui.json"), std::string::npos) << "a damaged file is named";
    write(R"("bee":{"rect":[1,1,2,2]})");
    EXPECT_EQ(problem("ui/bee"), "none") << "and read again once mended";

    Assets::Main().SetRoots(roots);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine
