#pragma once
// The log: one line per message, to stderr and to every registered sink (the playtest driver counts errors).
#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Writes log lines. Sinks are called on the thread that logs; the default writer is guarded by a lock.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(const std::exception& e, std::string_view where = {});

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    /// Adds a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Info lines are written to stderr only when verbose; warnings and errors always are.
    static void SetVerbose(bool verbose);
    /// Silences stderr entirely (tests that provoke errors on purpose); sinks still receive every line.
    static void SetQuiet(bool quiet);
};

/// Runs `fn` and logs an exception it throws instead of passing it on. Returns false when it threw.
template <typename Fn>
bool Guard(std::string_view where, Fn&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, where);
    } catch (...) {
        Log::Error("{}: unknown exception", where);
    }
    return false;
}

}  // namespace Engine
