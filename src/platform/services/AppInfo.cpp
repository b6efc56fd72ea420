/*
 * Gathers the program's identity and the machine's facts from Linux sources: uname, /proc/cpuinfo,
 * sysconf and the environment. The identity is one shared object that callers may change, while
 * every Read opens the sources afresh and returns its own copy. A source that fails leaves its
 * fallback and the reading goes on.
 */
#include "platform/services/AppInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace Engine {

AppInfo& AppInfo::Current() {
    static AppInfo info;
    return info;
}

namespace {

// The value after the colon of the first /proc/cpuinfo line that starts with `key`.
std::string CpuInfo(std::string_view key) {
    std::ifstream file("/proc/cpuinfo");
    std::string line;
    while (std::getline(file, line)) {
        // Searching backwards from position 0 can match only at the start of the line, so the rest
        // is not scanned.
        if (line.rfind(key, 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const size_t start = line.find_first_not_of(' ', colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

}  // namespace

DeviceFacts DeviceFacts::Read() {
    DeviceFacts facts;
    facts.model = "PC";
    facts.type = "Desktop";
    utsname uts{};
    if (uname(&uts) == 0) {
        facts.name = uts.nodename;
        facts.operatingSystem = std::string(uts.sysname) + " " + uts.release;
    } else {
        facts.name = facts.operatingSystem = "unknown";
    }
    facts.processor = CpuInfo("model name");
    if (facts.processor.empty()) facts.processor = "unknown";
    // atoll stops at the decimal point, so "2400.123" gives 2400; the empty text of a missing line
    // gives 0.
    facts.processorMhz = std::atoll(CpuInfo("cpu MHz").c_str());
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 on failure, which leaves the 0. Widening comes before multiplying:
    // 4194304 pages of 4096 bytes give 16384.
    if (pages > 0 && pageSize > 0) facts.systemMemoryMb = static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
    const char* lang = std::getenv("LANG");
    facts.systemLanguage = lang && *lang ? lang : "unknown";
    return facts;
}

}  // namespace Engine
