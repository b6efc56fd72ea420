#pragma once
// Content JSON read and parsed ahead on worker threads, for the asset store (Assets::Prefetch).
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Json.h"

namespace Engine {

/// The first existing file for a path relative to one of the roots; nullopt for none, an absolute path or one that
/// leaves the roots.
std::optional<std::filesystem::path> LocateUnder(const std::vector<std::filesystem::path>& roots,
                                                 std::string_view relative);
/// The object at the top of a JSON file (comments allowed); nullopt with the reason, which names `relative`.
std::optional<JsonObject> ReadJsonFile(const std::filesystem::path& path, std::string_view relative,
                                       std::string& error);

/// A queue of files that workers read and parse, each file once, following the files each one names. The owner's
/// thread takes a parsed tree with Take; only the trees go between threads, never an engine object.
class JsonPrefetch {
public:
    explicit JsonPrefetch(std::vector<std::filesystem::path> roots);
    /// Stops the workers once each has finished its file; the trees nobody took go with it.
    ~JsonPrefetch();

    void Add(const std::vector<std::string>& files);
    /// The tree parsed ahead for `relative`, once; nullopt when the file was not queued, did not parse (the caller
    /// reads it again for its error) or no worker has finished it, and the caller then reads it itself: Follow queues
    /// what that tree names.
    std::optional<JsonObject> Take(const std::string& relative);
    /// Queues the files a tree names, for a tree the owner read itself.
    void Follow(const JsonObject& json);
    bool Pending(std::string_view folder) const;
    /// How many times the trees parsed so far name `relative` ("prefabs/card.json"), counted once per parse of each
    /// naming file; nullopt while a file is still queued or being parsed, when the count may yet grow.
    std::optional<int> Mentions(const std::string& relative) const;

private:
    enum class State { Queued, Parsing, Parsed, Failed };
    void Run();
    /// Counts each file a tree names and queues it.
    void QueueNamedLocked(std::vector<std::string>& named);
    /// Unchecked: a worker looks for the file before it reads it.
    void QueueLocked(std::string relative);
    static void Collect(const JsonValue& value, std::string_view key, std::vector<std::string>& out);

    const std::vector<std::filesystem::path> roots;
    mutable std::mutex mutex;
    std::condition_variable work;
    std::deque<std::string> queue;
    struct Entry {
        State state = State::Queued;
        std::optional<JsonObject> json;
        // Read by the owner while a worker was at it: the worker drops it.
        bool taken = false;
    };
    std::unordered_map<std::string, Entry> entries;
    // Every file ever queued, taken or not, so that none is read twice.
    std::unordered_set<std::string> seen;
    std::unordered_map<std::string, int> mentions;
    // Workers between taking a file from the queue and queueing what it names.
    int parsing = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
};

}  // namespace Engine
