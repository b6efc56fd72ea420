#pragma once
// HTTP over the system's TLS: one worker thread sends the exchanges in order. Nothing here touches the game; the
// completion runs on the worker, and callers hand it to the main thread themselves.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    enum class Body : uint8_t { None, Multipart, UrlEncoded };
    std::string url;
    /// Text fields in order; sent as a multipart or URL-encoded form, or nothing for a GET.
    std::vector<std::pair<std::string, std::string>> fields;
    Body body = Body::Multipart;
    /// Certificates the server's is checked against; empty: the system's store. Checking is never switched off.
    std::string caFile;
    /// Seconds the whole exchange may take; a slower one completes as a network error.
    int32_t timeoutSeconds = 30;
};

struct HttpResponse {
    /// The HTTP status; 0 when no answer came.
    int32_t status = 0;
    std::string body;
    /// The network error's text; empty when an answer came.
    std::string error;
    bool Failed() const { return !error.empty() || status >= 400; }
    /// The error text, or "HTTP <status>" for an error status.
    std::string ErrorText() const;
};

/// Sends exchanges. Tests and the playtest replace the sender; the game's default uses the worker.
class Http {
public:
    using Done = std::function<void(HttpResponse)>;
    using Sender = std::function<void(HttpRequest, Done)>;

    /// Queues the exchange; `done` runs once, on the worker thread (or wherever a replaced sender calls it).
    static void Send(HttpRequest request, Done done);
    /// Replaces the sender; an empty function restores the worker.
    static void SetSender(Sender sender);
    /// Queues the exchange on the worker whatever the sender: for a sender that passes exchanges on.
    static void SendOnWorker(HttpRequest request, Done done);
    /// The largest answer kept; a longer one completes as a network error.
    static constexpr size_t kMaxBody = 16 * 1024 * 1024;
};

}  // namespace Engine
