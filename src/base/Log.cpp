/*
 * Sends a log line to stderr and to the registered sinks, with the settings in one state behind
 * one mutex. Write decides about stderr and copies the sink list under the lock, then calls the
 * sinks after letting it go. Quiet, verbose and the filter act on stderr alone, so sinks also
 * receive the lines held back there.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "base/LogFilter.h"

namespace Engine {
namespace {

struct LogState {
    std::mutex lock;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool verbose = false;
    bool quiet = false;
    LogLevel filter = LogLevel::Info;
};

// Built on first use, so static initialisers elsewhere can already log.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard guard(state.lock);
        const bool filtered = level < state.filter && !state.verbose;
        // At the defaults Info fails the last condition and Warning passes; with the filter at
        // Error, a Warning is held back unless verbose is set.
        if (!state.quiet && !filtered && (level != LogLevel::Info || state.verbose)) {
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        }
        if (state.sinks.empty()) return;
        sinks = state.sinks;
    }
    // Called outside the lock, as the mutex is not recursive and a sink may itself log or remove a
    // sink. A sink removed meanwhile can still get this line from the copy.
    for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::Exception(const std::exception& e, std::string_view where) {
    if (where.empty()) {
        Write(LogLevel::Exception, e.what());
    } else {
        Write(LogLevel::Exception, fmt::format("{}: {}", where, e.what()));
    }
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    state.sinks.emplace_back(state.nextId, std::move(sink));
    return state.nextId++;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    std::erase_if(state.sinks, [id](auto& entry) { return entry.first == id; });
}

void Log::SetVerbose(bool verbose) {
    std::lock_guard guard(State().lock);
    State().verbose = verbose;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard guard(State().lock);
    State().quiet = quiet;
}

void LogFilter::Set(LogLevel lowest) {
    std::lock_guard guard(State().lock);
    State().filter = lowest;
}

LogLevel LogFilter::Get() {
    std::lock_guard guard(State().lock);
    return State().filter;
}

}  // namespace Engine
