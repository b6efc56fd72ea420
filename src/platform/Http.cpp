/*
 * Runs HTTP exchanges one after another on a background thread, using libcurl opened at run time.
 * Http::Send gives a request to the replaced sender if there is one, else to the Worker, whose
 * thread takes jobs from a queue, performs each with Exchange and calls its completion. Exchange
 * gets its curl functions from OpenCurl, which loads them once and remembers the outcome. At
 * program end the `stopping` flag ends the loop and, through curl's progress callback, the
 * exchange under way.
 */
#include "platform/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

// A network error wins over the status; a status below 400 without an error gives an empty text.
std::string HttpResponse::ErrorText() const {
    if (!error.empty()) return error;
    if (status >= 400) return "HTTP " + std::to_string(status);
    return {};
}

namespace {

struct Job {
    HttpRequest request;
    Http::Done done;
};

// The HTTP library is opened on the first exchange rather than linked: most runs never speak to a server, and the
// library with its TLS, name and login dependencies would add two dozen libraries to every start. The calls used
// are looked up once, by name, with the types of the library's own declarations.
constexpr const char* kLibrary = "libcurl.so.4";

// Filled by OpenCurl, which hands it out only when every pointer was found, so Exchange calls them
// unchecked.
struct CurlCalls {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    decltype(&curl_easy_escape) escape = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_mime_init) mimeInit = nullptr;
    decltype(&curl_mime_addpart) mimeAddPart = nullptr;
    decltype(&curl_mime_name) mimeName = nullptr;
    decltype(&curl_mime_data) mimeData = nullptr;
    decltype(&curl_mime_free) mimeFree = nullptr;
};

// Keeps the first error only; F comes from the field, so the looked-up address gets the matching
// function type.
template <typename F>
bool Find(void* library, const char* name, F& call, std::string& error) {
    call = reinterpret_cast<F>(dlsym(library, name));
    if (!call && error.empty()) error = fmt::format("the HTTP library {} has no {}", kLibrary, name);
    return call != nullptr;
}

/// Opens the library and finds its calls, once, on the worker thread; null with `error` set when that failed.
const CurlCalls* OpenCurl(std::string& error) {
    // `failure` stands before `opened` because the initialiser writes to it. That initialiser runs
    // once, so a failed opening is not tried again and later calls get the same text.
    static std::string failure;
    static const CurlCalls* opened = []() -> const CurlCalls* {
        // The handle is never closed, since the pointers in `calls` must stay valid until the
        // program ends. RTLD_NOW makes unresolved symbols fail here rather than in the middle of
        // an exchange.
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* reason = dlerror();
            failure = fmt::format("the HTTP library {} cannot be opened: {}", kLibrary, reason ? reason : "unknown");
            return nullptr;
        }
        static CurlCalls calls;
        const bool found = Find(library, "curl_global_init", calls.globalInit, failure) &&
                           Find(library, "curl_easy_init", calls.init, failure) &&
                           Find(library, "curl_easy_setopt", calls.setopt, failure) &&
                           Find(library, "curl_easy_perform", calls.perform, failure) &&
                           Find(library, "curl_easy_getinfo", calls.getinfo, failure) &&
                           Find(library, "curl_easy_strerror", calls.strerror, failure) &&
                           Find(library, "curl_easy_escape", calls.escape, failure) &&
                           Find(library, "curl_free", calls.free, failure) &&
                           Find(library, "curl_easy_cleanup", calls.cleanup, failure) &&
                           Find(library, "curl_mime_init", calls.mimeInit, failure) &&
                           Find(library, "curl_mime_addpart", calls.mimeAddPart, failure) &&
                           Find(library, "curl_mime_name", calls.mimeName, failure) &&
                           Find(library, "curl_mime_data", calls.mimeData, failure) &&
                           Find(library, "curl_mime_free", calls.mimeFree, failure);
        if (!found) return nullptr;
        // Global start-up must come before the first easy handle is made.
        if (const CURLcode started = calls.globalInit(CURL_GLOBAL_DEFAULT); started != CURLE_OK) {
            failure = fmt::format("the HTTP library did not start: {}", calls.strerror(started));
            return nullptr;
        }
        return &calls;
    }();
    if (!opened) error = failure;
    return opened;
}

// curl calls this once for each piece of the answer, so the limit is checked against the sum so
// far. Returning a count other than the one offered makes curl stop.
size_t Collect(char* data, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    size_t bytes = size * count;
    if (body.size() + bytes > Http::kMaxBody) return 0;  // ends the exchange with a write error
    body.append(data, bytes);
    return bytes;
}

/// One exchange with the library's easy interface, on the worker thread.
HttpResponse Exchange(const HttpRequest& request, const std::atomic<bool>& stopping) {
    HttpResponse response;
    const CurlCalls* api = OpenCurl(response.error);
    if (!api) return response;
    CURL* curl = api->init();
    if (!curl) {
        response.error = "the HTTP library did not start";
        return response;
    }
    char errors[CURL_ERROR_SIZE] = {};
    curl_mime* mime = nullptr;
    // curl keeps only a pointer to URL-encoded fields, so this string is declared out here to live
    // until the transfer is over.
    std::string encoded;
    api->setopt(curl, CURLOPT_URL, request.url.c_str());
    api->setopt(curl, CURLOPT_ERRORBUFFER, errors);
    api->setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    api->setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // Keeps curl from using signals for its timeouts, which would disturb the program's other
    // threads.
    api->setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    // At least 1 second, because curl reads 0 as its default limit and not as "at once". The
    // options are variadic and expect a long, hence the casts.
    api->setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(std::max(1, request.timeoutSeconds)));
    api->setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::max(1, request.timeoutSeconds)));
    if (!request.caFile.empty()) api->setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    // curl calls the progress function only when this is 0.
    api->setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    // The plus turns the lambda into a plain function pointer, which a variadic call needs. A
    // non-zero answer aborts the transfer.
    api->setopt(
        curl, CURLOPT_XFERINFOFUNCTION, +[](void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
        });
    // With Body::None neither branch runs: the fields are ignored and curl sends its default GET.
    if (request.body == HttpRequest::Body::Multipart) {
        mime = api->mimeInit(curl);
        for (const auto& [name, value] : request.fields) {
            curl_mimepart* part = api->mimeAddPart(mime);
            api->mimeName(part, name.c_str());
            api->mimeData(part, value.data(), value.size());
        }
        api->setopt(curl, CURLOPT_MIMEPOST, mime);
    } else if (request.body == HttpRequest::Body::UrlEncoded) {
        // Names and values are escaped one by one, so separators inside them survive: the pair `a
        // b` and `1&2` becomes `a%20b=1%262`.
        for (const auto& [name, value] : request.fields) {
            if (!encoded.empty()) encoded += '&';
            char* n = api->escape(curl, name.data(), static_cast<int>(name.size()));
            char* v = api->escape(curl, value.data(), static_cast<int>(value.size()));
            encoded += n ? n : "";
            encoded += '=';
            encoded += v ? v : "";
            api->free(n);
            api->free(v);
        }
        api->setopt(curl, CURLOPT_POSTFIELDS, encoded.c_str());
        api->setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(encoded.size()));
    }
    CURLcode result = api->perform(curl);
    // An answer such as 404 also counts as success here: it keeps its body and sets the status,
    // with `error` left empty.
    if (result == CURLE_OK) {
        long status = 0;
        api->getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int32_t>(status);
    } else {
        // curl's detailed text is preferred to the general one for the code. A partly received
        // body is dropped.
        response.error = errors[0] ? errors : api->strerror(result);
        response.body.clear();
    }
    // The form has to last until the transfer is over; for the other body kinds it is null, which
    // curl_mime_free ignores.
    api->mimeFree(mime);
    api->cleanup(curl);
    return response;
}

/// The worker: started on the first exchange, stopped (its exchange aborted) when the program ends.
class Worker {
public:
    // The thread is started under the lock, so two first callers cannot both start one.
    void Add(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
        }
        wake.notify_one();
    }

    // The flag is set under the mutex so that the worker cannot miss it between testing its
    // condition and going to sleep. The join also waits for a completion that is still running.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
    }

private:
    // The lock is released before the exchange, so Add never waits for the network. Once
    // `stopping` is set, no further completion is called and queued jobs are left.
    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            HttpResponse response = Exchange(job.request, stopping);
            if (stopping) break;
            if (job.done) job.done(std::move(response));
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    // Atomic because curl's progress callback reads it without the mutex.
    std::atomic<bool> stopping{false};
    std::thread thread;
};

// Built on first use, so a run whose sender is replaced and never passes exchanges on has no
// worker.
Worker& TheWorker() {
    static Worker worker;
    return worker;
}

// Guards `replaced`, which may be set on one thread while another sends.
std::mutex senderMutex;
Http::Sender replaced;

}  // namespace

void Http::Send(HttpRequest request, Done done) {
    // A copy is taken under the lock and called outside it, so a sender may itself call Send or
    // SetSender without a deadlock.
    Sender sender;
    {
        std::lock_guard lock(senderMutex);
        sender = replaced;
    }
    if (sender) {
        sender(std::move(request), std::move(done));
        return;
    }
    TheWorker().Add({std::move(request), std::move(done)});
}

// Does not look at `replaced`, so a sender that passes exchanges on does not end up calling
// itself.
void Http::SendOnWorker(HttpRequest request, Done done) { TheWorker().Add({std::move(request), std::move(done)}); }

void Http::SetSender(Sender sender) {
    std::lock_guard lock(senderMutex);
    replaced = std::move(sender);
}

}  // namespace Engine
