/*
 * Checks the Preferences store: changes live in memory and reach a SQLite file at a Flush or when
 * the object goes. Tests write through one Preferences and read back through a fresh one on the
 * same folder, which knows only what is on disk. Damage is done by overwriting the file, by
 * editing it through SQLite or by copying in a prepared one, while FaultyDisk makes chosen writes
 * fail or crash. The fixture's clock is never moved, so the name given to a file set aside is
 * known beforehand.
 */
#include "platform/Preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <map>

#include "FaultyDisk.h"
#include "TempFolder.h"
#include "TestData.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::FaultyDisk;
using Testing::TempFolder;
using Values = std::map<std::string, std::string>;

/// The keys a to d as a fresh copy of the game would see them on disk.
Values ReadKeys(const fs::path& folder, const Clock& clock) {
    Preferences reader(folder, clock);
    Values values;
    for (const char* key : {"a", "b", "c", "d"}) {
        // A missing key gets no entry, which keeps it apart from a key with an empty value.
        if (auto value = reader.Get(key)) values[key] = *value;
    }
    return values;
}

// Gives each test a folder, a clock that stands still and a list of the errors logged. Tests use
// the list both to demand an error and to prove that there was none.
class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error || level == LogLevel::Exception) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        Log::RemoveSink(sink);
        Log::SetQuiet(false);
    }

    fs::path File() const { return temp / Preferences::kFileName; }

    Values OnDisk() { return ReadKeys(temp.Path(), clock); }

    TempFolder temp;
    // This time appears in the names of files set aside, as 20270301T120000Z.
    SteppedClock clock{SteppedClock::ParseUtc("2027-03-01T12:00:00")};
    std::vector<std::string> errors;
    int sink = 0;
};

TEST_F(PreferencesTest, KeepsChangesInMemoryUntilFlushed) {
    Preferences prefs(temp.Path(), clock);
    prefs.Set("a", "1");
    prefs.Set("b", "two");
    EXPECT_EQ(prefs.Get("a"), "1");
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    // The reader opens the folder while prefs still holds both changes, and finds nothing.
    EXPECT_EQ(OnDisk(), Values{});
    prefs.Flush();
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(OnDisk(), (Values{{"a", "1"}, {"b", "two"}}));

    prefs.Delete("a");
    // An empty string is a value like others: the key exists, also after the flush.
    prefs.Set("c", "");
    EXPECT_FALSE(prefs.Has("a"));
    EXPECT_TRUE(prefs.Has("c"));
    prefs.Flush();
    EXPECT_EQ(OnDisk(), (Values{{"b", "two"}, {"c", ""}}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, ClosingFlushes) {
    {
        Preferences prefs(temp.Path(), clock);
        prefs.Set("d", "kept");
    }
    EXPECT_EQ(OnDisk(), (Values{{"d", "kept"}}));
}

// The schema table's row for the store can be damaged in its type while the table itself reads and writes: what it
// holds, and what is written to it, must be there at the next start.
TEST_F(PreferencesTest, AStoreWhoseSchemaRowHasADamagedTypeKeepsItsValues) {
    {
        Preferences prefs(temp.Path(), clock);
        prefs.Set("a", "old");
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA writable_schema = ON; "
                           "UPDATE sqlite_master SET type = 'tablE' WHERE name = 'preferences'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        Preferences prefs(temp.Path(), clock);
        EXPECT_EQ(prefs.Get("a"), "old");
        prefs.Set("b", "new");
    }
    EXPECT_EQ(OnDisk(), (Values{{"a", "old"}, {"b", "new"}}));
}

// Each commit waits for the disk several times, and the game opens its store and sets its values at every start.
TEST_F(PreferencesTest, OnlyChangesReachTheDisk) {
    FaultyDisk disk;
    disk.Arm(1 << 30, FaultyDisk::Mode::Fail);  // counts only
    Preferences prefs(temp.Path(), clock);
    EXPECT_EQ(disk.Count(), 0) << "a new store is written with its first change, table and all";
    prefs.Set("a", "1");
    prefs.Flush();
    // Whatever the first flush cost is the measure. Setting the same value again, or opening the
    // store a second time, must add nothing to it.
    const int written = disk.Count();
    EXPECT_GT(written, 0);
    prefs.Set("a", "1");
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    prefs.Flush();
    Preferences again(temp.Path(), clock);
    again.Set("a", "1");
    again.Flush();
    EXPECT_EQ(disk.Count(), written) << "a value set as it is held is not written again, nor is an old store opened";
    EXPECT_EQ(again.Get("a"), "1");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, TypedValuesRoundTripAndBadOnesFallBack) {
    {
        Preferences prefs(temp.Path(), clock);
        // Values that show lost digits: both ends of the 64-bit range, 0.1, which has no exact
        // binary form, and the smallest positive double.
        prefs.SetInt("min", INT64_MIN);
        prefs.SetInt("max", INT64_MAX);
        prefs.SetFloat("tenth", 0.1);
        prefs.SetFloat("tiny", 5e-324);
        prefs.SetBool("on", true);
        prefs.SetBool("off", false);
        prefs.Set("word", "hello");
        prefs.Set("spaced", " 12");
    }
    Preferences prefs(temp.Path(), clock);
    EXPECT_EQ(prefs.GetInt("min"), INT64_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT64_MAX);
    EXPECT_EQ(prefs.GetFloat("tenth"), 0.1);
    EXPECT_EQ(prefs.GetFloat("tiny"), 5e-324);
    EXPECT_TRUE(prefs.GetBool("on"));
    // The fallback is the opposite of what was stored, so false can only come from the file.
    EXPECT_FALSE(prefs.GetBool("off", true));
    EXPECT_EQ(prefs.GetInt("word", 7), 7);
    // The leading space makes the text no number, so the fallback is returned and not 12.
    EXPECT_EQ(prefs.GetInt("spaced", 7), 7);
    EXPECT_EQ(prefs.GetFloat("word", 2.5), 2.5);
    EXPECT_TRUE(prefs.GetBool("word", true));
    EXPECT_EQ(prefs.GetInt("absent", 3), 3);
}

TEST_F(PreferencesTest, ManyKeysInOneFlush) {
    constexpr int kCount = 20000;
    {
        Preferences prefs(temp.Path(), clock);
        for (int i = 0; i < kCount; ++i) prefs.SetInt(fmt::format("key.{}", i), i * 3);
        prefs.Flush();
        // Every even key goes in a second write when the block ends. Half of the 20000 remain, and
        // key.19999 still holds 19999 * 3 = 59997.
        for (int i = 0; i < kCount; i += 2) prefs.Delete(fmt::format("key.{}", i));
    }
    Preferences prefs(temp.Path(), clock);
    EXPECT_EQ(prefs.Count(), static_cast<size_t>(kCount / 2));
    EXPECT_FALSE(prefs.Has("key.0"));
    EXPECT_EQ(prefs.GetInt("key.19999"), 59997);
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndNeverOverwritten) {
    // Each of these makers is given the path where the store expects its file and leaves something
    // unusable there.
    auto garbage = [](const fs::path& file) { std::ofstream(file) << std::string(5000, 'x'); };
    auto folder = [](const fs::path& file) {
        fs::create_directory(file);
        std::ofstream(file / "inside") << "keep me";
    };
    // A sound database whose table has the right name but other columns.
    auto otherTable = [](const fs::path& file) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE preferences(name TEXT); INSERT INTO preferences VALUES('x')", 0, 0, 0);
        sqlite3_close(db);
    };
    // A real store of 3000 values, closed by the inner block so that all of it is on disk, and
    // then cut to half its length.
    auto truncated = [this](const fs::path& file) {
        {
            Preferences prefs(file.parent_path(), clock);
            for (int i = 0; i < 3000; ++i) prefs.Set(fmt::format("key.{}", i), std::string(100, 'v'));
        }
        fs::resize_file(file, fs::file_size(file) / 2);
    };
    auto copyOf = [](const char* name) {
        return [name](const fs::path& file) { fs::copy_file(Engine::Testing::TestData(name), file); };
    };
    // Its pages claim more than they hold, so that every read runs out of memory.
    auto oversized = copyOf("oversized_pages.db");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    for (const Case& c : {Case{"garbage", garbage},
                          {"a folder", folder},
                          {"another table", otherTable},
                          {"truncated", truncated},
                          {"oversized pages", oversized},
                          // These three read without an error, but the first write leaves them unreadable.
                          {"a schema that does not parse", copyOf("unparsable_schema.db")},
                          {"cells outside their page", copyOf("misplaced_cells.db")},
                          {"an index that lacks rows", copyOf("index_out_of_step.db")}}) {
        SCOPED_TRACE(c.what);
        TempFolder here;
        fs::path file = here / Preferences::kFileName;
        c.damage(file);
        fs::path copy = here / "original";
        // Taken before the store sees the file, to compare with what was moved aside. The
        // recursive option is for the case that is a folder.
        fs::copy(file, copy, fs::copy_options::recursive);
        // The fixture's list runs on through all cases, and each must log exactly one error.
        errors.clear();

        // The damage must be found on opening, before a write could touch the file. The store then
        // starts empty and names the place the old file went to.
        Preferences prefs(here.Path(), clock);
        fs::path aside = here / "preferences.db.damaged-20270301T120000Z";
        ASSERT_EQ(prefs.MovedAside(), aside);
        EXPECT_EQ(prefs.Count(), 0u);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("damaged"), std::string::npos) << errors[0];
        if (fs::is_directory(copy)) {
            EXPECT_EQ(ReadFile(aside / "inside"), "keep me");
        } else {
            EXPECT_EQ(ReadFile(aside), ReadFile(copy));
        }
        // The new store in the old place must work as usual, including for the next start.
        prefs.Set("a", "fresh");
        prefs.Flush();
        EXPECT_EQ(Preferences(here.Path(), clock).Get("a"), "fresh");
    }
}

TEST_F(PreferencesTest, FileDamagedWhileRunningIsSetAsideAndWrittenWhole) {
    Preferences prefs(temp.Path(), clock);
    prefs.Set("a", "1");
    prefs.Set("b", "2");
    prefs.Flush();
    // Opening for both reading and writing doesn't truncate, so only the first 100 bytes, SQLite's
    // file header, are overwritten while the store is open.
    std::fstream(File(), std::ios::binary | std::ios::in | std::ios::out) << std::string(100, 'z');
    prefs.Set("c", "3");
    prefs.Flush();
    // Keys a and b were unchanged since the first flush, yet they are here: the new file was
    // written from everything in memory and not just from the last change.
    EXPECT_EQ(OnDisk(), (Values{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    EXPECT_EQ(ReadFile(temp / "preferences.db.damaged-20270301T120000Z").substr(0, 3), "zzz");
}

// A header that asks for a newer format to write leaves a writable file read-only to SQLite: every save would fail.
TEST_F(PreferencesTest, FileThatRefusesWritesByItsHeaderIsSetAsideAndWrittenWhole) {
    {
        Preferences first(temp.Path(), clock);
        first.Set("a", "1");
    }
    std::fstream header(File(), std::ios::binary | std::ios::in | std::ios::out);
    // Byte 18 of a SQLite header is the format version needed for writing, where 2 is the highest
    // known. The version for reading is in the next byte and stays as it was.
    header.seekp(18);
    header.put(3);
    header.close();
    Preferences prefs(temp.Path(), clock);
    // Reading still works, so the trouble only shows at the first write.
    EXPECT_EQ(prefs.Get("a"), "1");
    prefs.Set("b", "2");
    prefs.Flush();
    EXPECT_EQ(OnDisk(), (Values{{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(fs::exists(temp / "preferences.db.damaged-20270301T120000Z"));
}

TEST_F(PreferencesTest, SecondDamageInTheSameSecondGetsItsOwnName) {
    // The first round's file is moved away on opening, which leaves the name free for the second.
    // The clock gives the same second both times, so the second one needs the suffix.
    for (int n = 0; n < 2; ++n) {
        std::ofstream(File()) << "not a database " << n << std::string(200, '.');
        Preferences prefs(temp.Path(), clock);
    }
    EXPECT_EQ(ReadFile(temp / "preferences.db.damaged-20270301T120000Z").substr(0, 16), "not a database 0");
    EXPECT_EQ(ReadFile(temp / "preferences.db.damaged-20270301T120000Z-2").substr(0, 16), "not a database 1");
}

// As root no folder is read-only, so a plain file stands where the data folder should be.
TEST_F(PreferencesTest, UnwritableFolderKeepsEverythingInMemoryUntilItCanWrite) {
    fs::path folder = temp / "data";
    std::ofstream(folder) << "in the way";
    Preferences prefs(folder, clock);
    // Opening reports the problem in the log and doesn't throw; only Flush does.
    EXPECT_EQ(errors.size(), 1u);
    prefs.Set("a", "1");
    try {
        prefs.Flush();
        FAIL() << "the flush should have failed";
    } catch (const PreferencesError& e) {
        EXPECT_NE(std::string(e.what()).find((folder / "preferences.db").string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(prefs.Get("a"), "1");
    // A failed flush leaves the changes marked as unsaved, so that a later one tries them again.
    EXPECT_TRUE(prefs.HasUnsavedChanges());

    fs::remove(folder);
    fs::create_directory(folder);
    // The same object saves as soon as the folder is there, without being opened anew.
    prefs.Flush();
    EXPECT_EQ(Preferences(folder, clock).Get("a"), "1");
}

/// Old contents on disk, then a change of every kind: one replaced, one deleted, one added, and enough bulk to
/// span several pages.
void MakeChanges(Preferences& prefs) {
    prefs.Set("a", "10");
    prefs.Delete("b");
    prefs.Set("d", "4");
    for (int i = 0; i < 300; ++i) prefs.Set(fmt::format("bulk.{}", i), std::string(50, 'b'));
}

// Only the keys that ReadKeys looks at are listed. The bulk keys are checked by number: a, c, d
// and 300 more make 303.
const Values kOld{{"a", "1"}, {"b", "2"}, {"c", "3"}};
const Values kNew{{"a", "10"}, {"c", "3"}, {"d", "4"}};

void WriteOld(const fs::path& folder, const Clock& clock) {
    Preferences prefs(folder, clock);
    // Written to disk by the destructor when this function returns.
    for (auto& [key, value] : kOld) prefs.Set(key, value);
}

// Lets the first write of a flush fail, then in a new folder the second, and so on until a flush
// has fewer writes than that. The 500 only bounds the loop.
TEST_F(PreferencesTest, EveryFailedWriteLeavesTheFileAsItWasAndLosesNothing) {
    FaultyDisk disk;
    int failures = 0;
    for (int at = 1; at < 500; ++at) {
        TempFolder here;
        WriteOld(here.Path(), clock);
        Preferences prefs(here.Path(), clock);
        MakeChanges(prefs);
        // Armed after the store is opened and changed, so the fault falls in the flush.
        disk.Arm(at, FaultyDisk::Mode::Fail);
        bool failed = false;
        try {
            prefs.Flush();
        } catch (const PreferencesError& e) {
            failed = true;
            EXPECT_NE(std::string(e.what()).find("preferences.db"), std::string::npos);
        }
        // The checks and the second flush below need a working disk.
        disk.Disarm();
        if (!failed) {
            // Going through is right only if the chosen write was never reached. Otherwise a
            // failure was swallowed.
            ASSERT_LT(disk.Count(), at) << "a flush went through although its write " << at << " failed";
            break;
        }
        ++failures;
        SCOPED_TRACE(fmt::format("failing change {}", at));
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        EXPECT_EQ(prefs.Get("a"), "10");
        // The file holds the complete old state, with nothing of the change in it.
        EXPECT_EQ(ReadKeys(here.Path(), clock), kOld);
        // The same object, its changes still in memory, now writes them all.
        prefs.Flush();
        EXPECT_EQ(ReadKeys(here.Path(), clock), kNew);
        EXPECT_EQ(Preferences(here.Path(), clock).Count(), 303u);
    }
    // Guards against a loop that ends early because no faults were injected.
    EXPECT_GT(failures, 5);
}

TEST_F(PreferencesTest, CrashAtAnyPointOfAFlushLeavesTheOldOrTheNewState) {
    FaultyDisk disk;
    int crashes = 0;
    for (int at = 1; at < 500; ++at) {
        TempFolder here;
        WriteOld(here.Path(), clock);
        // A crash ends the process, so the flush runs in a child. Only the child's copy of the
        // disk is armed, and the parent reads the file without faults.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences prefs(here.Path(), clock);
            MakeChanges(prefs);
            disk.Arm(at, FaultyDisk::Mode::Crash);
            prefs.Flush();
            ::_exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The injected crash must be an exit with a status of its own, and not a signal.
        ASSERT_TRUE(WIFEXITED(status));
        Values seen = ReadKeys(here.Path(), clock);
        // The child ends with 0 only after its flush returned, so the crash point lay beyond the
        // last write and every earlier one has been tried.
        if (WEXITSTATUS(status) == 0) {
            EXPECT_EQ(seen, kNew);
            break;
        }
        ++crashes;
        EXPECT_EQ(seen, kOld) << "after a crash at change " << at;
        // Counts all keys, so a bulk key that slipped through would show too.
        EXPECT_EQ(Preferences(here.Path(), clock).Count(), 3u);
    }
    EXPECT_GT(crashes, 5);
    // Reopening after a crash must log nothing: an interrupted flush is not damage. The child's
    // log is in its own memory and isn't seen here.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace Engine
