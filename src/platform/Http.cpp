#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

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

size_t Collect(char* data, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    size_t bytes = size * count;
    if (body.size() + bytes > Http::kMaxBody) return 0;  // ends the exchange with a write error
    body.append(data, bytes);
    return bytes;
}

/// One exchange with libcurl's easy interface, on the worker thread.
HttpResponse Exchange(const HttpRequest& request, const std::atomic<bool>& stopping) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP library did not start";
        return response;
    }
    char errors[CURL_ERROR_SIZE] = {};
    curl_mime* mime = nullptr;
    std::string encoded;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(std::max(1, request.timeoutSeconds)));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::max(1, request.timeoutSeconds)));
    if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION, +[](void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
        });
    if (request.body == HttpRequest::Body::Multipart) {
        mime = curl_mime_init(curl);
        for (const auto& [name, value] : request.fields) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    } else if (request.body == HttpRequest::Body::UrlEncoded) {
        for (const auto& [name, value] : request.fields) {
            if (!encoded.empty()) encoded += '&';
            char* n = curl_easy_escape(curl, name.data(), static_cast<int>(name.size()));
            char* v = curl_easy_escape(curl, value.data(), static_cast<int>(value.size()));
            encoded += n ? n : "";
            encoded += '=';
            encoded += v ? v : "";
            curl_free(n);
            curl_free(v);
        }
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, encoded.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(encoded.size()));
    }
    CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int32_t>(status);
    } else {
        response.error = errors[0] ? errors : curl_easy_strerror(result);
        response.body.clear();
    }
    curl_mime_free(mime);
    curl_easy_cleanup(curl);
    return response;
}

/// The worker: started on the first exchange, stopped (its exchange aborted) when the program ends.
class Worker {
public:
    void Add(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
        }
        wake.notify_one();
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
    }

private:
    void Run() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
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
    std::atomic<bool> stopping{false};
    std::thread thread;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

std::mutex senderMutex;
Http::Sender replaced;

}  // namespace

void Http::Send(HttpRequest request, Done done) {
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

void Http::SendOnWorker(HttpRequest request, Done done) { TheWorker().Add({std::move(request), std::move(done)}); }

void Http::SetSender(Sender sender) {
    std::lock_guard lock(senderMutex);
    replaced = std::move(sender);
}

}  // namespace Engine
