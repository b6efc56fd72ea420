#pragma once
// The player's settings and small saved values, as text under text keys.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class Clock;

/// A failed preferences write; the message names the file and the reason. Nothing held in memory is lost.
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A key-value store kept in `preferences.db` in the data folder. Changes stay in memory until Flush(), which writes
/// them all in one transaction, so a crash leaves the file as it was before or after. A damaged file is moved aside
/// (`preferences.db.damaged-<time>`) and the store starts empty; a folder that cannot be written leaves the store
/// working in memory, and each Flush() throws PreferencesError until writing works again.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.db";

    /// Reads the store in `folder`. The clock only names a damaged file that is moved aside.
    Preferences(std::filesystem::path folder, const Clock& clock);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::optional<std::string> Get(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    /// Deletes every key; written by the next Flush().
    void DeleteAll();

    /// The typed getters return the fallback, with a warning naming the key, for a value that is not of their type.
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    double GetFloat(std::string_view key, double fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    void SetInt(std::string_view key, int64_t value);
    void SetFloat(std::string_view key, double value);
    void SetBool(std::string_view key, bool value);

    /// Writes every change since the last successful flush; PreferencesError when that fails.
    void Flush();
    bool HasUnsavedChanges() const { return !pending.empty(); }
    size_t Count() const { return values.size(); }

    const std::filesystem::path& File() const { return file; }
    /// Where a damaged file was moved when this store was opened.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside; }

private:
    struct Database;

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    const std::string* Find(std::string_view key) const;
    void Open();
    void Load();
    void ReadValues();
    bool MoveAside(std::string_view reason);
    void Write();

    std::filesystem::path file;
    const Clock& clock;
    std::unique_ptr<Database> database;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> values;
    // An empty optional is a deletion. Ordered so that a flush writes in a repeatable order.
    std::map<std::string, std::optional<std::string>, std::less<>> pending;
    std::optional<std::filesystem::path> movedAside;
};

}  // namespace Engine
