// The remote device log of the statistics service: the address request, the capture of log lines and their upload.
#include <memory>
#include <mutex>

#include "base/LogFilter.h"
#include "core/config/CurrentBundle.h"
#include "core/config/NetworkConfig.h"
#include "core/config/PlatformType.h"
#include "core/queue/Delay.h"
#include "core/tools/WebRequestAwaiter.h"
#include "platform/Http.h"
#include "platform/services/Device.h"
#include "statistics/Statistics.h"

namespace Dravik {

namespace {

/// What the log callback may read from any thread: the upload address and the lines collected before it.
struct RemoteLogState {
    // Held for every access to the fields below, because log lines may come from any thread.
    std::mutex lock;
    // The locked copy of sysurl, for HandleLog; the routines read sysurl itself without a lock.
    // While this one is empty, lines are cached instead of uploaded.
    std::string address;
    /// Absent once uploaded or switched off.
    std::unique_ptr<std::vector<std::string>> cache = std::make_unique<std::vector<std::string>>();
    // Zero means that no capture is registered.
    int sinkId = 0;
};

RemoteLogState& RemoteLog() {
    static RemoteLogState* state = new RemoteLogState();  // never destroyed: a late log line may still arrive
    return *state;
}

const char* LogTypeName(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Info: return "Log";
        case Engine::LogLevel::Warning: return "Warning";
        case Engine::LogLevel::Error: return "Error";
        case Engine::LogLevel::Exception: return "Exception";
    }
    // A value outside the four cases goes up as a plain log line.
    return "Log";
}

/// One form posted; a routine waits for its answer on the main thread.
std::shared_ptr<WebRequestAwaiter> SendForm(std::string url, std::vector<std::pair<std::string, std::string>> fields) {
    Engine::HttpRequest request;
    request.url = std::move(url);
    request.fields = std::move(fields);
    request.body = Engine::HttpRequest::Body::UrlEncoded;
    request.caFile = NetworkConfig::CaFile();
    request.timeoutSeconds = NetworkConfig::RequestTimeout();
    return std::make_shared<WebRequestAwaiter>(std::move(request));
}

std::string LogEndpoint() {
    std::string base = NetworkConfig::LogUrl();
    // The empty result makes SetHandleAddress switch the log off.
    if (base.empty()) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The trailing slashes are gone by now, so bases ending in "x" and "x//" both give
    // "x/syslog/index.php".
    return base + "/syslog/index.php";
}

}  // namespace

std::string Statistics::LogRecord(Engine::LogLevel level, std::string_view text, std::string_view trace) {
    // A warning "low" without a trace becomes three lines, "level: Warning", "Message: low" and
    // "Trace: ", each closed by a carriage return and line feed.
    return fmt::format("level: {}\r\nMessage: {}\r\nTrace: {}\r\n", LogTypeName(level), text, trace);
}

// Every enable opens the log's filter again; only the first registers the capture.
void Statistics::SubscribeHandle() {
    Engine::LogFilter::Set(Engine::LogLevel::Info);
    // UnsubscribeSysLog leaves this flag set, so a later enable does not register the capture
    // again once the log is off.
    if (handeled) return;
    handeled = true;
    RemoteLogState& state = RemoteLog();
    std::lock_guard guard(state.lock);
    state.sinkId = Engine::Log::AddSink(&Statistics::HandleLog);
}

void Statistics::HandleLog(Engine::LogLevel level, std::string_view text) {
    RemoteLogState& state = RemoteLog();
    // Built before the lock is taken, so that other threads do not wait for the formatting.
    std::string record = LogRecord(level, text);
    std::lock_guard guard(state.lock);
    if (state.address.empty()) {
        // A full cache drops the new line, so the first 255 lines are kept rather than the latest.
        // After a switch-off there is no cache and the line is dropped too.
        if (state.cache && state.cache->size() < kLogCacheSize) state.cache->push_back(std::move(record));
        return;
    }
    // The upload's own failures name the address: they never feed back into it.
    if (text.find(state.address) != std::string_view::npos) return;
    // UploadSysLog works on members that have no lock, so the record moves to the main thread. The
    // instance is checked there, since it may be gone by the time the call runs.
    Delay::CallOnMain([record = std::move(record)]() mutable {
        if (instance) instance->UploadSysLog(std::move(record));
    });
}

std::vector<std::string> Statistics::CachedLog() {
    RemoteLogState& state = RemoteLog();
    std::lock_guard guard(state.lock);
    return state.cache ? *state.cache : std::vector<std::string>{};
}

std::vector<std::pair<std::string, std::string>> Statistics::LogFields() {
    const std::string device = Engine::Device::Current().DeviceId();
    return {{"imei", device},
            {"udid", device},
            {"bundle", CurrentBundle::identifier()},
            {"platform", std::string(PlatformTypeName(CurrentBundle::platform()))},
            {"version", CurrentBundle::version()},
            {"revision", CurrentBundle::revision()}};
}

Engine::Routine Statistics::SetHandleAddress() {
    co_await Engine::NextFrame();
    const std::string endpoint = LogEndpoint();
    // Without an endpoint nothing is asked: the log stays on the device.
    if (endpoint.empty()) {
        UnsubscribeSysLog();
        co_return;
    }
    auto exchange = SendForm(endpoint, LogFields());
    auto answered = [exchange] { return exchange->IsCompleted(); };
    co_await Engine::Until(answered);
    const Engine::HttpResponse& response = exchange->GetResult();
    // An answer such as "off" ends the log just as a failed request or an empty body does.
    if (response.Failed() || response.body.empty() || !response.body.starts_with("http")) {
        UnsubscribeSysLog();
        co_return;
    }
    // Both copies are needed: sysurl lets UploadSysLog accept records, and the shared address
    // makes HandleLog stop caching.
    sysurl = response.body;
    {
        RemoteLogState& state = RemoteLog();
        std::lock_guard guard(state.lock);
        state.address = response.body;
    }
    // Written once the address is in place, so this line is uploaded and not cached.
    Engine::Log::Info(CurrentBundle::fullInfo());
    StartRoutine(CacheSend());
}

Engine::Routine Statistics::CacheSend() {
    co_await Engine::NextFrame();
    for (;;) {
        std::string record;
        {
            // The lock covers just the removal of one line. Held across the wait below, it would
            // block every thread that logs.
            RemoteLogState& state = RemoteLog();
            std::lock_guard guard(state.lock);
            if (!state.cache || state.cache->empty()) {
                // With the address known, HandleLog adds nothing more here, so an empty cache can
                // go. UnsubscribeSysLog may also have removed it during the wait, which ends the
                // routine as well.
                state.cache.reset();
                co_return;
            }
            record = std::move(state.cache->front());
            state.cache->erase(state.cache->begin());
        }
        UploadSysLog(std::move(record));
        // At this pace a full cache of 255 lines takes about 25 seconds to hand over.
        co_await Engine::Seconds(0.1);
    }
}

void Statistics::UploadSysLog(std::string record) {
    if (record.empty() || !sysurl || sysurl->empty()) return;
    semaphoreSlim.push_back(std::move(record));
    // The flag keeps a single DrainUploads running, which gives one upload at a time; records that
    // arrive meanwhile just join the queue.
    if (!uploading) {
        uploading = true;
        StartRoutine(DrainUploads());
    }
}

Engine::Routine Statistics::DrainUploads() {
    // The address is tested on every turn because the log may be switched off while an upload is
    // awaited.
    while (!semaphoreSlim.empty() && sysurl) {
        std::string record = std::move(semaphoreSlim.front());
        semaphoreSlim.pop_front();
        co_await SendData(std::move(record));
        co_await Engine::RealSeconds(0.01);
    }
    uploading = false;
}

Engine::Routine Statistics::SendData(std::string record) {
    // After five failures the record is given up and the next one has its turn. A switch-off
    // during a wait ends the tries early, before sysurl is read again.
    for (int attempt = 0; attempt < kLogUploadTries && sysurl; ++attempt) {
        auto fields = LogFields();
        // Copied, not moved, since a further try needs the text again.
        fields.emplace_back("data", record);
        auto exchange = SendForm(*sysurl, std::move(fields));
        auto answered = [exchange] { return exchange->IsCompleted(); };
        co_await Engine::Until(answered);
        if (!exchange->GetResult().Failed()) co_return;
        co_await Engine::RealSeconds(1);
    }
}

void Statistics::UnsubscribeSysLog() {
    // Off, the game writes only what goes wrong.
    Engine::LogFilter::Set(Engine::LogLevel::Error);
    RemoteLogState& state = RemoteLog();
    {
        std::lock_guard guard(state.lock);
        state.address.clear();
        state.cache.reset();
        if (state.sinkId) Engine::Log::RemoveSink(state.sinkId);
        state.sinkId = 0;
    }
    // Clearing both ends DrainUploads and SendData at their next check; a request already on its
    // way still runs to its answer.
    semaphoreSlim.clear();
    sysurl.reset();
}

void Statistics::ResetRemoteLog() {
    RemoteLogState& state = RemoteLog();
    std::lock_guard guard(state.lock);
    if (state.sinkId) Engine::Log::RemoveSink(state.sinkId);
    state.sinkId = 0;
    state.address.clear();
    state.cache = std::make_unique<std::vector<std::string>>();
    handeled = false;
    Engine::LogFilter::Set(Engine::LogLevel::Info);
}

}  // namespace Dravik
