/*
 * Checks where the game finds its data and content folders and how it reads, writes and lists
 * files, working in temporary folders with the environment set for each case. Failures are
 * compared through FileErrorOf, which turns a FileError into its text so that a test can look for
 * the path in it.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::ScopedEnv;
using Testing::TempFolder;

void Touch(const fs::path& file, std::string_view bytes = "x") {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

// If nothing is thrown, the text returned holds no path, so the caller's search for one fails.
// Other exceptions pass through and fail the test themselves.
template <typename Fn>
std::string FileErrorOf(Fn&& fn) {
    try {
        fn();
    } catch (const FileError& e) {
        return e.what();
    }
    return "no FileError";
}

TEST(Files, DataFolderFollowsOptionThenXdgThenHome) {
    TempFolder temp;
    ScopedEnv home("HOME", (temp / "home").c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (temp / "xdg").c_str());
        EXPECT_EQ(DataFolder(temp / "chosen" / "deep"), temp / "chosen" / "deep");
        EXPECT_EQ(DataFolder(), temp / "xdg" / "mendwick");
    }
    {
        // A relative XDG_DATA_HOME counts as not set, so HOME decides.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
        EXPECT_EQ(DataFolder(), temp / "home" / ".local" / "share" / "mendwick");
    }
    // Asking for the folder also creates it, with the missing parents.
    EXPECT_TRUE(fs::is_directory(temp / "chosen" / "deep"));
    EXPECT_TRUE(fs::is_directory(temp / "xdg" / "mendwick"));

    // A plain file stands where the folder should go, so it cannot be created.
    Touch(temp / "taken");
    EXPECT_NE(FileErrorOf([&] { DataFolder(temp / "taken"); }).find((temp / "taken").string()), std::string::npos);
}

TEST(Files, ContentFoldersFromEnvironmentInstallOrBuildTree) {
    TempFolder temp;
    fs::create_directories(temp / "a");
    fs::create_directories(temp / "b");
    fs::create_directories(temp / "usr" / "share" / "mendwick");
    fs::create_directories(temp / "build" / "assets");
    {
        // The folders are separated by colons and keep their order. They win over the installed
        // folder that the program path below would lead to.
        std::string list = (temp / "a").string() + ":" + (temp / "b").string();
        ScopedEnv content("MENDWICK_CONTENT", list.c_str());
        EXPECT_EQ(ContentFolders(temp / "usr" / "bin" / "mendwick"), (std::vector{temp / "a", temp / "b"}));
    }
    {
        ScopedEnv content("MENDWICK_CONTENT", (temp / "missing").c_str());
        // A listed folder that does not exist is an error and is not passed over.
        EXPECT_NE(FileErrorOf([&] { ContentFolders(); }).find("missing"), std::string::npos);
    }
    ScopedEnv content("MENDWICK_CONTENT", nullptr);
    // The installed content is found from the program's own path: usr/bin/mendwick leads to
    // usr/share/mendwick.
    EXPECT_EQ(ContentFolders(temp / "usr" / "bin" / "mendwick"), (std::vector{temp / "usr" / "share" / "mendwick"}));
    std::vector<fs::path> built = ContentFolders(temp / "build" / "bin" / "mendwick");
    ASSERT_FALSE(built.empty());
    // Only the last entry is checked, so other folders may come before it.
    EXPECT_EQ(built.back(), temp / "build" / "assets");
}

TEST(Files, FindContentTakesTheFirstFolderThatHasIt) {
    TempFolder temp;
    Touch(temp / "b" / "ui" / "panel.json");
    Touch(temp / "c" / "ui" / "panel.json");
    // Folder "a" was not created, and the search goes past it to "b", which hides the same file in
    // "c".
    std::vector folders{temp / "a", temp / "b", temp / "c"};
    EXPECT_EQ(FindContent(folders, "ui/panel.json"), temp / "b" / "ui" / "panel.json");
    std::string error = FileErrorOf([&] { FindContent(folders, "ui/missing.json"); });
    EXPECT_NE(error.find("ui/missing.json"), std::string::npos);
    EXPECT_NE(error.find((temp / "c").string()), std::string::npos);
}

TEST(Files, WritesAtomicallyAndReadsBack) {
    TempFolder temp;
    // The length is given because the text holds a zero byte, where a plain literal would end: 6 +
    // 1 + 4 + 1 bytes.
    std::string bytes("binary\0data\xff", 12);
    WriteFileAtomically(temp / "save.bin", "old");
    // Writes over an existing file, which must be replaced whole.
    WriteFileAtomically(temp / "save.bin", bytes);
    EXPECT_EQ(ReadFile(temp / "save.bin"), bytes);
    WriteFileAtomically(temp / "empty", "");
    EXPECT_EQ(ReadFile(temp / "empty"), "");
    // Nothing but the files themselves is left behind.
    EXPECT_EQ(ListFolder(temp.Path()), (std::vector<FolderEntry>{{"empty", false}, {"save.bin", false}}));
}

TEST(Files, FailuresNameThePathAndLeaveNoTemporaryFile) {
    TempFolder temp;
    fs::create_directories(temp / "folder" / "inner");
    struct Case {
        const char* what;
        fs::path path;
        std::function<void(const fs::path&)> call;
    };
    const Case cases[] = {
        {"read missing", temp / "missing.txt", [](auto& p) { ReadFile(p); }},
        {"read a folder", temp / "folder", [](auto& p) { ReadFile(p); }},
        {"write into a missing folder", temp / "nowhere" / "file.txt", [](auto& p) { WriteFileAtomically(p, "x"); }},
        {"write over a folder", temp / "folder", [](auto& p) { WriteFileAtomically(p, "x"); }},
        {"list missing", temp / "nowhere", [](auto& p) { ListFolder(p); }},
    };
    for (const Case& c : cases) {
        EXPECT_NE(FileErrorOf([&] { c.call(c.path); }).find(c.path.string()), std::string::npos) << c.what;
    }
    // The failed writes must leave nothing beside the folder that was there before. ListFolder
    // does not go down into it, so "inner" shows up only in the second listing.
    EXPECT_EQ(ListFolder(temp.Path()), (std::vector<FolderEntry>{{"folder", true}}));
    EXPECT_EQ(ListFolder(temp / "folder"), (std::vector<FolderEntry>{{"inner", true}}));
}

TEST(Files, ListsSortedWithKinds) {
    TempFolder temp;
    Touch(temp / "b.txt");
    Touch(temp / "a" / "x");
    Touch(temp / "C.txt");
    // Names sort by byte value, so the capital "C" comes before "a", and folders are mixed in with
    // files.
    EXPECT_EQ(ListFolder(temp.Path()), (std::vector<FolderEntry>{{"C.txt", false}, {"a", true}, {"b.txt", false}}));
}

}  // namespace
}  // namespace Engine
