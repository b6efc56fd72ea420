#pragma once
// The least level the log writes at all, apart from the log's header so that few files depend on it.
#include "base/Log.h"

namespace Engine {

/// A line below the filter is not written to stderr, unless the log is verbose (a developer who asked for every
/// line keeps them); sinks, which watch the log from inside the program, still receive it. Info, the default,
/// passes everything.
class LogFilter {
public:
    static void Set(LogLevel lowest);
    static LogLevel Get();
};

}  // namespace Engine
