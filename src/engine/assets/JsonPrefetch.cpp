/*
 * Worker threads take relative paths from one queue, find each file under the roots, parse it and
 * queue the files its strings name, so that one added file brings in those it leads to. The
 * owner's calls and the workers share the queue, the entries and the counts under one mutex, which
 * is released while a file is read and parsed. An entry goes from Queued to Parsing to Parsed or
 * Failed. It leaves the map when it is taken or, if it was asked for in mid-parse, when its worker
 * finishes. Methods ending in Locked expect the caller to hold the mutex.
 */
#include "engine/assets/JsonPrefetch.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

std::optional<std::filesystem::path> LocateUnder(const std::vector<std::filesystem::path>& roots,
                                                 std::string_view relative) {
    const std::filesystem::path rel(relative);
    // Whole path parts are compared, so "a/../b" is refused while a name such as "a..b" passes.
    if (rel.is_absolute() || std::any_of(rel.begin(), rel.end(), [](const auto& part) { return part == ".."; })) {
        return std::nullopt;  // content paths stay inside the roots
    }
    for (const auto& root : roots) {
        std::filesystem::path candidate = root / rel;
        // With an error code the check reports a path it cannot examine as no file instead of
        // throwing, and the search goes on to the next root.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<JsonObject> ReadJsonFile(const std::filesystem::path& path, std::string_view relative,
                                       std::string& error) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // A file that did not open has its fail bit set without end of file and stops here. An empty
    // file sets the fail bit on the string stream only, so it goes on to the parser.
    if (!file.good() && !file.eof()) {
        error = fmt::format("{}: cannot be read", relative);
        return std::nullopt;
    }
    std::string parseError;
    auto value = JsonValue::Parse(text.str(), &parseError);
    if (!value) {
        error = fmt::format("{}: {}", relative, parseError);
        return std::nullopt;
    }
    if (!value->IsObject()) {
        error = fmt::format("{}: expected an object at the top", relative);
        return std::nullopt;
    }
    return std::move(value->AsObject());
}

namespace {

// Two workers at most: the start builds on the main thread while they parse, and the window's driver has threads
// of its own.
constexpr unsigned kMostWorkers = 2;

}  // namespace

JsonPrefetch::JsonPrefetch(std::vector<std::filesystem::path> folders) : roots(std::move(folders)) {
    const unsigned cores = std::thread::hardware_concurrency();
    // The core count may be reported as 0 when unknown. 0, 1 or 2 cores give one worker, 3 or more
    // give two.
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMostWorkers);
    // Started in the body, when the members Run uses have all been constructed.
    for (unsigned i = 0; i < count; ++i) workers.emplace_back([this] { Run(); });
}

JsonPrefetch::~JsonPrefetch() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex, so that no worker can test the flag, miss the notification and then
        // sleep for good. Files still queued are dropped, since Run looks at the flag before the
        // queue.
        stopping = true;
    }
    work.notify_all();
    for (std::thread& worker : workers) worker.join();
}

void JsonPrefetch::Add(const std::vector<std::string>& files) {
    {
        std::lock_guard lock(mutex);
        for (const std::string& file : files) QueueLocked(file);
    }
    work.notify_all();
}

void JsonPrefetch::QueueNamedLocked(std::vector<std::string>& named) {
    for (std::string& file : named) {
        // Counted before the string is moved away, and also for a file already seen: a tree naming
        // one file three times adds three, though the file is read once.
        ++mentions[file];
        QueueLocked(std::move(file));
    }
}

void JsonPrefetch::QueueLocked(std::string relative) {
    // A path stays in this set after Take has erased its entry, so adding it again does nothing.
    if (!seen.insert(relative).second) return;
    entries.emplace(relative, Entry{});
    queue.push_back(std::move(relative));
}

std::optional<JsonObject> JsonPrefetch::Take(const std::string& relative) {
    std::lock_guard lock(mutex);
    auto found = entries.find(relative);
    if (found == entries.end()) return std::nullopt;
    Entry& entry = found->second;
    if (entry.state == State::Parsing) {
        // Read by the caller too rather than waited for: on a busy machine the worker may not run for a while. The
        // worker drops its tree when it is done.
        entry.taken = true;
        return std::nullopt;
    }
    // A file no worker has started on is read by the caller; a worker that comes to it passes it by.
    std::optional<JsonObject> json = std::move(entry.json);
    // Erased for a queued or failed file as well, where json is empty, so Pending no longer sees
    // it.
    entries.erase(found);
    return json;
}

void JsonPrefetch::Follow(const JsonObject& json) {
    std::vector<std::string> named;
    // Done before locking: Collect touches only the tree and the local list.
    for (const auto& [key, value] : json) Collect(value, key, named);
    {
        std::lock_guard lock(mutex);
        QueueNamedLocked(named);
    }
    work.notify_all();
}

bool JsonPrefetch::Pending(std::string_view folder) const {
    std::lock_guard lock(mutex);
    // A plain prefix test: "ui" also matches "uikit/a.json", while "ui/" does not. A parsed tree
    // that nobody has taken still counts as pending.
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry.first.starts_with(folder) && entry.second.state != State::Failed && !entry.second.taken;
    });
}

std::optional<int> JsonPrefetch::Mentions(const std::string& relative) const {
    std::lock_guard lock(mutex);
    // The queue alone is not enough: it may be empty while a worker holds a file whose names are
    // not counted yet.
    if (!queue.empty() || parsing > 0) return std::nullopt;
    const auto found = mentions.find(relative);
    return found == mentions.end() ? 0 : found->second;
}

// Walks the whole tree. An object's children go by their own keys and an array's items by the
// array's key, so "prefab": ["card", "coin"] gives prefabs/card.json and prefabs/coin.json.
void JsonPrefetch::Collect(const JsonValue& value, std::string_view key, std::vector<std::string>& out) {
    if (const std::string* text = value.TryString()) {
        if (key == "prefab") {
            out.push_back(fmt::format("prefabs/{}.json", *text));
        } else if (text->find('/') != std::string::npos && text->size() < 200 && text->front() != '@' &&
                   std::none_of(text->begin(), text->end(), [](char c) { return c == ' ' || c == '.'; })) {
            out.push_back(*text + ".json");
        }
    } else if (const JsonObject* object = value.TryObject()) {
        for (const auto& [childKey, child] : *object) Collect(child, childKey, out);
    } else if (const JsonArray* array = value.TryArray()) {
        for (const JsonValue& item : *array) Collect(item, key, out);
    }
}

void JsonPrefetch::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        work.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        const std::string relative = std::move(queue.front());
        queue.pop_front();
        auto found = entries.find(relative);
        if (found == entries.end() || found->second.state != State::Queued) continue;
        // A reference stays good while the lock is let go: Take erases no entry that is being parsed.
        Entry& entry = found->second;
        entry.state = State::Parsing;
        ++parsing;
        lock.unlock();
        std::optional<JsonObject> json;
        std::vector<std::string> named;
        try {
            if (const auto path = LocateUnder(roots, relative)) {
                std::string error;
                json = ReadJsonFile(*path, relative, error);
                if (json)
                    for (const auto& [key, value] : *json) Collect(value, key, named);
            }
        } catch (const std::exception&) {
            // Out of memory, say: the owner reads the file itself and meets the fault there.
            json.reset();
            named.clear();
        }
        lock.lock();
        if (entry.taken) {
            entries.erase(relative);
        } else {
            entry.state = json ? State::Parsed : State::Failed;
            entry.json = std::move(json);
        }
        const bool queued = !named.empty();
        // Queued before parsing is lowered and under the same lock, so Mentions cannot find the
        // workers idle with names still to come. This also holds for a tree dropped above.
        QueueNamedLocked(named);
        --parsing;
        if (queued) work.notify_all();
    }
}

}  // namespace Engine
