/*
 * Hands out the service installed for each of four analytics interfaces, or a shared recorder when
 * none is. The recorder implements all four and turns calls into text lines, kept in a separate
 * record per interface. Its attribution side also acts out a small life cycle: Init stores the
 * receiver, Start delivers conversion data once, and a link opened before Start waits until then.
 */
#include "platform/services/AnalyticsServices.h"

#include <charconv>
#include <cstdio>

namespace Engine {

namespace {

// Each interface type gets its own static slot, empty until its Use is called.
template <typename T>
std::shared_ptr<T>& InstalledService() {
    static std::shared_ptr<T> installed;
    return installed;
}

// The reference does not keep the service alive, so fetch it again after Use has replaced the
// service.
template <typename T>
T& CurrentService() {
    auto& installed = InstalledService<T>();
    return installed ? *installed : static_cast<T&>(RecordingAnalytics::Shared());
}

std::string Joined(const std::string& operation, const std::string& name) { return operation + " " + name; }

}  // namespace

// Doubles are written in the shortest form that reads back to the same value, independent of
// locale: 0.5 becomes "0.5". The buffer has ample room for that form.
std::string ToString(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
    return error == std::errc() ? std::string(buffer, end) : std::string("nan");
}

FirstAnalytics& FirstAnalytics::Current() { return CurrentService<FirstAnalytics>(); }
// Passing null empties the slot, so Current falls back to the shared recorder. The other Use
// methods work alike.
void FirstAnalytics::Use(std::shared_ptr<FirstAnalytics> service) { InstalledService<FirstAnalytics>() = service; }
SocialAnalytics& SocialAnalytics::Current() { return CurrentService<SocialAnalytics>(); }
void SocialAnalytics::Use(std::shared_ptr<SocialAnalytics> service) { InstalledService<SocialAnalytics>() = service; }
Attribution& Attribution::Current() { return CurrentService<Attribution>(); }
void Attribution::Use(std::shared_ptr<Attribution> service) { InstalledService<Attribution>() = service; }
SecondAnalytics& SecondAnalytics::Current() { return CurrentService<SecondAnalytics>(); }
void SecondAnalytics::Use(std::shared_ptr<SecondAnalytics> service) { InstalledService<SecondAnalytics>() = service; }

RecordingAnalytics& RecordingAnalytics::Shared() {
    // Never destroyed: destinations may still report while statics go away.
    static auto* shared = new RecordingAnalytics();
    return *shared;
}

void RecordingAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string line = Joined("event", name);
    for (const auto& [key, value] : parameters) line += " " + key + "=" + ToString(value);
    first.Add(std::move(line));
}

void RecordingAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    first.Add("property " + name + "=" + value);
}

void RecordingAnalytics::Init() {
    socialInitialized = true;
    social.Add("init");
}

void RecordingAnalytics::LogPurchase(float amount, const std::string& currency) {
    // Widening keeps the float's exact value, so the text can show more digits than the caller
    // wrote: 0.1f is recorded as 0.10000000149011612.
    social.Add("purchase " + ToString(static_cast<double>(amount)) + " " + currency);
}

void RecordingAnalytics::SetDebug(bool debug) { attribution.Add(debug ? "debug on" : "debug off"); }

void RecordingAnalytics::Init(const std::string& devKey, const std::string& appId,
                              std::shared_ptr<AttributionReceiver> to) {
    attribution.Add("init " + devKey + " " + appId + (to ? " conversions" : ""));
    // Each Init replaces the receiver, and null removes it. It has to be set before the first
    // Start to be given the conversion data.
    receiver = std::move(to);
}

void RecordingAnalytics::Start() {
    attribution.Add("start");
    // Repeated starts are recorded, but the receiver hears about the conversion only once.
    if (attributionStarted) return;
    // Set before the waiting link is replayed; otherwise OpenedByLink would just store it again.
    attributionStarted = true;
    if (receiver && receiver->conversionData) receiver->conversionData("af_status=Organic");
    // A link that opened the game before the start is told now.
    if (!openingLink.empty()) OpenedByLink(std::exchange(openingLink, {}));
}

namespace {

/// The query of a link: what follows its "?" up to a "#"; empty without one.
std::string LinkQuery(const std::string& link) {
    const size_t mark = link.find('?');
    if (mark == std::string::npos) return {};
    const size_t end = link.find('#', mark);
    return link.substr(mark + 1, end == std::string::npos ? std::string::npos : end - mark - 1);
}

}  // namespace

void RecordingAnalytics::OpenedByLink(const std::string& link) {
    if (!attributionStarted) {
        // Only the latest link before the start is kept, and it is not recorded until Start
        // replays it.
        openingLink = link;
        return;
    }
    attribution.Add("opened " + link);
    const std::string query = LinkQuery(link);
    if (!receiver) return;
    // A link without a query, or with nothing after its "?", counts as a failed open. Either
    // callback may be unset, and then the receiver is told nothing.
    if (query.empty()) {
        if (receiver->appOpenFailed) receiver->appOpenFailed("no attribution data in " + link);
    } else if (receiver->appOpened) {
        receiver->appOpened(query);
    }
}

void RecordingAnalytics::SetCustomerUserId(const std::string& id) { attribution.Add("customer " + id); }

void RecordingAnalytics::SetCurrencyCode(const std::string& code) { attribution.Add("currency " + code); }

void RecordingAnalytics::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    // The map is sorted by key, so the line reads the same whatever order the values were added
    // in.
    std::string line = Joined("event", name);
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    attribution.Add(std::move(line));
}

// Splits "a=1&b=2" into pairs in their order, keeping duplicates and leaving escapes undecoded.
// Empty text succeeds with no pairs. On failure `out` is empty, never half filled.
bool RecordingAnalytics::ParseCallback(const std::string& text, std::vector<std::pair<std::string, std::string>>& out) {
    out.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        const size_t equals = pair.find('=');
        // A pair needs a name before its "=", so "a=1&&b=2" and "=1" fail. An empty value is fine,
        // and a value may contain "=", since only the first one splits.
        if (equals == std::string::npos || equals == 0) {
            out.clear();
            return false;
        }
        out.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
        // Steps past the "&"; one at the very end of the text ends the loop without adding an
        // empty pair.
        start = end + 1;
    }
    return true;
}

void RecordingAnalytics::DebugLog(const std::string& tag, const std::string& text) {
    attribution.Add("log " + tag + " " + text);
}

void RecordingAnalytics::Activate(const SecondAnalyticsConfig& config) {
    second.Add("activate " + config.apiKey + " timeout=" + std::to_string(config.sessionTimeout));
}

void RecordingAnalytics::ResumeSession() { second.Add("resume"); }
void RecordingAnalytics::PauseSession() { second.Add("pause"); }
void RecordingAnalytics::SetUserProfileId(const std::string& id) { second.Add("profile " + id); }

// The second argument is dropped, so errors that differ only in it give equal lines.
void RecordingAnalytics::ReportError(const std::string& message, const std::string&) { second.Add("error " + message); }

void RecordingAnalytics::ReportEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) {
    std::string line = Joined("event", name);
    for (const auto& [key, value] : values) line += " " + key + "=" + ToString(value);
    second.Add(std::move(line));
}

// The amount arrives as text and is recorded unchanged, unlike LogPurchase, which formats a
// number.
void RecordingAnalytics::ReportRevenue(const std::string& amount, const std::string& currency) {
    second.Add("revenue " + amount + " " + currency);
}

}  // namespace Engine
