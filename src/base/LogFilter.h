#pragma once
// The least level the log writes at all, apart from the log's header so that few files depend on it.
#include "base/Log.h"

namespace Engine {

/// A line below the filter reaches neither stderr nor any sink, unless the log is verbose (a developer who asked
/// for every line keeps them). Info, the default, passes everything.
class LogFilter {
public:
    static void Set(LogLevel lowest);
    static LogLevel Get();
};

}  // namespace Engine
