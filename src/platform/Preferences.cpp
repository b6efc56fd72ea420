#include "platform/Preferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <ctime>
#include <fstream>
#include <system_error>

#include "base/Log.h"
#include "platform/Clock.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

/// A failed SQLite call, kept apart from PreferencesError so that damage can be told from other failures.
struct SqliteFailure {
    int code;
    std::string message;
    // A readable database whose table has another shape is as unusable as a damaged one.
    bool wrongShape = false;

    bool IsDamage() const { return wrongShape || (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }
    // Opening and reading the file runs a few fixed statements on a file of a few pages: unless the system refused
    // it (locks, permissions, the disk), whatever fails there fails because of what the file holds, every time, and
    // the file could never be written again.
    bool IsDamageWhenOpening() const {
        switch (code & 0xff) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
            case SQLITE_IOERR:
            case SQLITE_CANTOPEN:
            case SQLITE_PERM:
            case SQLITE_READONLY:
            case SQLITE_FULL:
            case SQLITE_AUTH: return wrongShape;
            default: return true;
        }
    }
};

void Check(int code, sqlite3* db, std::string_view doing) {
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return;
    const char* detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteFailure{db ? sqlite3_extended_errcode(db) : code, fmt::format("{}: {}", doing, detail)};
}

/// A prepared statement, finalised on every way out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        Check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db, "preparing");
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::string_view text) {
        Check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC), db,
              "writing");
    }
    /// True while there is a row to read.
    bool Step(std::string_view doing) {
        int code = sqlite3_step(statement);
        Check(code, db, doing);
        return code == SQLITE_ROW;
    }
    void Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    std::optional<std::string_view> Text(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (!text) return std::nullopt;
        return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }

private:
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

/// SQLite takes a file whose header asks for a newer format as read-only; when the system lets the file be written,
/// that header is damage, and the file would otherwise refuse every save from now on.
bool RefusedByContent(const SqliteFailure& failure, const fs::path& file) {
    return (failure.code & 0xff) == SQLITE_READONLY && std::ofstream(file, std::ios::binary | std::ios::app).is_open();
}

void Exec(sqlite3* db, const char* sql, std::string_view doing) {
    Check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db, doing);
}

PreferencesError SaveFailure(const fs::path& file, std::string_view reason) {
    return PreferencesError(
        fmt::format("{}: cannot save preferences ({}); they are kept in memory", file.string(), reason));
}

template <typename T>
T ParseOr(std::string_view key, const std::string* text, T fallback, std::string_view kind) {
    if (!text) return fallback;
    T value{};
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error == std::errc{} && end == text->data() + text->size()) return value;
    Log::Warning("preferences: '{}' holds '{}', not {}; using {}", key, *text, kind, fallback);
    return fallback;
}

std::string FileTime(int64_t utcMicroseconds) {
    std::time_t seconds = static_cast<std::time_t>(utcMicroseconds / 1000000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

struct Preferences::Database {
    sqlite3* db = nullptr;
    bool writable = false;

    Database(const fs::path& file, bool write) : writable(write) {
        int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
        if (code != SQLITE_OK) {
            SqliteFailure failure{code, fmt::format("opening: {}", db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
            sqlite3_close_v2(db);
            throw failure;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
    }
    ~Database() { sqlite3_close_v2(db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
};

Preferences::Preferences(fs::path folder, const Clock& clock) : file(std::move(folder) / kFileName), clock(clock) {
    Load();
}

Preferences::~Preferences() {
    if (!pending.empty()) Guard("saving preferences", [this] { Flush(); });
}

void Preferences::Load() {
    std::error_code error;
    auto status = fs::status(file, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) MoveAside("it is not a file");
    try {
        try {
            database = std::make_unique<Database>(file, true);
        } catch (const SqliteFailure& failure) {
            if (failure.IsDamageWhenOpening() || !fs::exists(file, error)) throw;
            // The folder may be read-only while the file is fine: read what it holds, save nothing.
            Log::Error("{}: cannot be written ({}); changes are kept in memory only", file.string(), failure.message);
            database = std::make_unique<Database>(file, false);
        }
        ReadValues();
        if (!database->writable) database.reset();
    } catch (const SqliteFailure& failure) {
        database.reset();
        values.clear();
        if (!failure.IsDamageWhenOpening()) {
            Log::Error("{}: cannot be read ({}); changes are kept in memory only", file.string(), failure.message);
            return;
        }
        if (MoveAside(failure.message)) Guard("opening preferences", [this] { Open(); });
    }
}

void Preferences::ReadValues() {
    // A file can read without an error and still be damaged where the next write lands, which then makes the whole
    // file unreadable: check it whole before trusting it.
    // It is also the first statement to read the file, the one that finds out whether it is a database at all.
    {
        Statement check(database->db, "PRAGMA integrity_check(1)");
        if (check.Step("checking") && check.Text(0) != std::optional<std::string_view>("ok"))
            throw SqliteFailure{SQLITE_CORRUPT, fmt::format("checking: {}", check.Text(0).value_or("damaged"))};
    }
    // A new file gets its table with the first write, in the same transaction, rather than in a commit of its own:
    // each commit waits for the disk several times. Whether the table is there is asked of the schema as the
    // database understands it, not of the schema table's text: a row whose type was damaged still names a table
    // that the first write fills, and that must then be read back.
    {
        Statement table(database->db, "PRAGMA table_info(preferences)");
        if (!table.Step("reading")) return;
    }
    std::optional<Statement> select;
    try {
        select.emplace(database->db, "SELECT key, value FROM preferences");
    } catch (SqliteFailure& failure) {
        failure.wrongShape = (failure.code & 0xff) == SQLITE_ERROR;
        throw;
    }
    while (select->Step("reading")) {
        auto key = select->Text(0);
        if (key) values.insert_or_assign(std::string(*key), std::string(select->Text(1).value_or("")));
    }
}

void Preferences::Open() {
    try {
        database = std::make_unique<Database>(file, true);
    } catch (const SqliteFailure& failure) {
        throw SaveFailure(file, failure.message);
    }
}

bool Preferences::MoveAside(std::string_view reason) {
    database.reset();
    std::error_code error;
    std::string base = file.string() + ".damaged-" + FileTime(clock.UtcMicroseconds());
    fs::path target = base;
    for (int n = 2; fs::exists(fs::symlink_status(target, error)); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, error);
    if (error) {
        Log::Error("{}: is damaged ({}) and cannot be moved aside ({}); changes are kept in memory only", file.string(),
                   reason, error.message());
        return false;
    }
    // A journal left beside the old file would otherwise be played into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path companion = file.string() + suffix;
        if (fs::exists(companion, error)) fs::rename(companion, target.string() + suffix, error);
    }
    movedAside = target;
    Log::Error("{}: is damaged ({}); moved to {} and starting with default settings", file.string(), reason,
               target.filename().string());
    return true;
}

std::optional<std::string> Preferences::Get(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

bool Preferences::Has(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::Set(std::string_view key, std::string_view value) {
    // A value held already is written already, or waits in `pending` for the next flush.
    if (const std::string* held = Find(key); held && *held == value) return;
    values.insert_or_assign(std::string(key), std::string(value));
    pending.insert_or_assign(std::string(key), std::string(value));
}

void Preferences::Delete(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    pending.insert_or_assign(std::string(key), std::nullopt);
}

const std::string* Preferences::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

int64_t Preferences::GetInt(std::string_view key, int64_t fallback) const {
    return ParseOr(key, Find(key), fallback, "a whole number");
}

double Preferences::GetFloat(std::string_view key, double fallback) const {
    return ParseOr(key, Find(key), fallback, "a number");
}

bool Preferences::GetBool(std::string_view key, bool fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    if (*text == "1" || *text == "true") return true;
    if (*text == "0" || *text == "false") return false;
    Log::Warning("preferences: '{}' holds '{}', not true or false; using {}", key, *text, fallback);
    return fallback;
}

void Preferences::SetInt(std::string_view key, int64_t value) { Set(key, std::to_string(value)); }

void Preferences::SetFloat(std::string_view key, double value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    Set(key, std::string_view(text, static_cast<size_t>(end - text)));
}

void Preferences::SetBool(std::string_view key, bool value) { Set(key, value ? "1" : "0"); }

void Preferences::Flush() {
    if (pending.empty()) return;
    if (!database) Open();
    try {
        Write();
    } catch (const SqliteFailure& failure) {
        if (!failure.IsDamage() && !RefusedByContent(failure, file)) throw SaveFailure(file, failure.message);
        // The file was damaged under us: set it aside and write the whole store afresh.
        if (!MoveAside(failure.message)) throw SaveFailure(file, "the file is damaged: " + failure.message);
        Open();
        pending.clear();
        for (const auto& [key, value] : values) pending.emplace(key, value);
        try {
            Write();
        } catch (const SqliteFailure& again) {
            throw SaveFailure(file, again.message);
        }
    }
    pending.clear();
}

void Preferences::Write() {
    sqlite3* db = database->db;
    try {
        Exec(db, "BEGIN IMMEDIATE", "starting to write");
        Exec(db, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)", "writing");
        Statement upsert(db,
                         "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement erase(db, "DELETE FROM preferences WHERE key = ?1");
        for (const auto& [key, value] : pending) {
            Statement& statement = value ? upsert : erase;
            statement.Bind(1, key);
            if (value) statement.Bind(2, *value);
            statement.Step("writing");
            statement.Reset();
        }
        Exec(db, "COMMIT", "committing");
    } catch (const SqliteFailure&) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Engine

namespace Engine {

void Preferences::DeleteAll() {
    for (const auto& [key, value] : values) pending[key] = std::nullopt;
    values.clear();
}

}  // namespace Engine
