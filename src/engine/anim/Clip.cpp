/*
 * Reads and writes a clip's tracks as JSON, works out its length and finds the events that a step
 * of playback passes. Each track's key is split into node path, component and field, and its value
 * becomes one curve or up to four curves in channel slots. The length is the span of one pass,
 * which event collection uses to lay the events out again for each pass of a loop or ping-pong.
 * Times given to that collection are unwrapped and may run past the length.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/CurveCodec.h"

namespace Engine {

/// Tracks are a table from bindings to a curve, or to an object of curves by channel name.
template <>
struct Codec<std::vector<ClipTrack>> {
    static void Read(std::vector<ClipTrack>& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const std::vector<ClipTrack>& v);
    static void Copy(std::vector<ClipTrack>& target, const std::vector<ClipTrack>& source, CloneContext&) {
        target = source;
    }
    static std::string Name() { return "table of tracks"; }
};

DESCRIBE(ClipEvent)
DESCRIBE(Clip)

void ClipEvent::Describe(Type<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time);
    type.Field("method", &ClipEvent::method).Required();
    type.Field("arg", &ClipEvent::argument);
}

void Clip::Describe(Type<Clip>& type) {
    type.Field("name", &Clip::name);
    type.Field("length", &Clip::length);
    type.Field("wrap", &Clip::wrap);
    type.Field("tracks", &Clip::tracks);
    type.Field("events", &Clip::events);
}

namespace {

// Both spellings share the four slots: x and r are slot 0, w and a are slot 3.
constexpr std::string_view kChannelNames[2] = {"xyzw", "rgba"};

int ChannelIndex(std::string_view key) {
    if (key.size() != 1) return -1;
    for (auto names : kChannelNames) {
        if (auto at = names.find(key[0]); at != std::string_view::npos) return static_cast<int>(at);
    }
    return -1;
}

// Splits at the last colon and then at the first dot after it. "Panel/Icon:Image.color.a" gives
// the path "Panel/Icon", the component "Image" and the field "color.a"; dots in the path do no
// harm. Without a colon the path is empty. The component and the field must not be empty.
bool ParseBinding(ClipTrack& track, LoadContext& context) {
    const std::string& text = track.binding;
    const size_t colon = text.rfind(':');
    const size_t start = colon == std::string::npos ? 0 : colon + 1;
    const size_t dot = text.find('.', start);
    if (dot == std::string::npos || dot == start || dot + 1 == text.size()) {
        context.Error("a track is \"Path/To/Node:Component.field\" (the path may be empty)");
        return false;
    }
    track.path = colon == std::string::npos ? std::string() : text.substr(0, colon);
    track.component = text.substr(start, dot - start);
    track.field = text.substr(dot + 1);
    return true;
}

}  // namespace

void Codec<std::vector<ClipTrack>>::Read(std::vector<ClipTrack>& out, const JsonValue& value, LoadContext& context) {
    // A value of the wrong kind leaves the tracks as they were, because the list is cleared only
    // after this test.
    const JsonObject* table = value.TryObject();
    if (!table) {
        context.Error("expected an object of tracks: {\"Path:Component.field\": curve}");
        return;
    }
    out.clear();
    for (const auto& [binding, item] : *table) {
        LoadContext::Scope scope(context, binding);
        ClipTrack track;
        track.binding = binding;
        // A bad binding drops only its own track; the rest of the table is still read.
        if (!ParseBinding(track, context)) continue;
        const JsonObject* object = item.TryObject();
        // The first key decides. A curve object starts with a longer key such as "keys", so it is
        // read as a single curve, while {"x": ..., "y": ...} is read by channel. Once by channel,
        // a key that is not a channel letter is an error.
        const bool byChannel = object && !object->Empty() && ChannelIndex(object->begin()->first) >= 0;
        if (!byChannel) {
            Codec<AnimationCurve>::Read(track.channels[0].emplace(), item, context);
        } else {
            for (const auto& [channel, curve] : *object) {
                LoadContext::Scope inner(context, channel);
                const int index = ChannelIndex(channel);
                if (index < 0) {
                    // The slot is tested, not the letter, so "x" and "r" in one track also count
                    // as the same channel.
                    context.Error("a channel is one of x y z w or r g b a");
                } else if (track.channels[static_cast<size_t>(index)]) {
                    context.Error("this channel is given twice");
                } else {
                    Codec<AnimationCurve>::Read(track.channels[static_cast<size_t>(index)].emplace(), curve, context);
                }
            }
        }
        out.push_back(std::move(track));
    }
}

JsonValue Codec<std::vector<ClipTrack>>::Write(const std::vector<ClipTrack>& v) {
    JsonObject out;
    for (const auto& track : v) {
        // A track with only the first slot filled is written as a bare curve, which Read puts back
        // into that slot. Other tracks are written with the letters x y z w, even if they were
        // read as r g b a; the slots stay the same.
        const bool scalar = track.channels[0] && !track.channels[1] && !track.channels[2] && !track.channels[3];
        if (scalar) {
            out.Set(track.binding, Codec<AnimationCurve>::Write(*track.channels[0]));
            continue;
        }
        JsonObject channels;
        for (size_t i = 0; i < track.channels.size(); ++i) {
            if (track.channels[i]) {
                channels.Set(std::string(1, kChannelNames[0][i]), Codec<AnimationCurve>::Write(*track.channels[i]));
            }
        }
        out.Set(track.binding, std::move(channels));
    }
    return out;
}

void Clip::OnAssetEnabled() {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name. "anim/window_show" gives "window_show".
    if (name.empty()) name = Path().substr(Path().rfind('/') + 1);
}

// A length above 0 is taken as given. Otherwise the latest end counts, with 1 for a curve without
// keys: keys that end at 0.8 and an event at 1.2 give 1.2. A clip with no tracks or events gives
// 0. It is worked out on each call.
float Clip::Length() const {
    if (length > 0) return length;
    float end = 0;
    for (const auto& track : tracks) {
        for (const auto& channel : track.channels) {
            if (channel && !channel->Keys().empty()) end = std::max(end, channel->EndTime());
            if (channel && channel->Keys().empty()) end = std::max(end, 1.0f);
        }
    }
    for (const auto& event : events) end = std::max(end, event.time);
    return end;
}

// Appends the events met between two unwrapped times, in the order they are passed, and leaves
// entries already in the list alone. The start counts only with `includeFrom` and the end always
// does, so steps that follow one another do not report an event twice.
void Clip::CollectEvents(double from, double to, bool includeFrom, WrapMode mode, std::vector<EventHit>& out) const {
    if (events.empty()) return;
    const bool backward = to < from;
    auto met = [&](double at) {
        if (at == from) return includeFrom;
        return backward ? at >= to && at < from : at > from && at <= to;
    };
    const size_t first = out.size();
    const double span = Length();
    if (mode == WrapMode::Once || span <= 0) {
        for (const auto& event : events) {
            if (met(event.time)) out.push_back({event.time, &event});
        }
    } else {
        // Covers each pass the step touches. With a span of 2 and an event at 0.5, a loop step
        // from 1.8 to 2.6 touches passes 0 and 1, which put the event at 0.5 and 2.5; only 2.5 is
        // met.
        const auto lowPass = static_cast<int64_t>(std::floor(std::min(from, to) / span));
        const auto highPass = static_cast<int64_t>(std::floor(std::max(from, to) / span));
        for (int64_t pass = lowPass; pass <= highPass; ++pass) {
            const double start = static_cast<double>(pass) * span;
            // Odd passes of a ping-pong run back, so the event at 0.5 in a span of 2 falls at 2 +
            // 2 - 0.5 = 3.5 in pass 1. Testing for not 0 also covers negative passes, where the
            // remainder is -1.
            const bool turned = mode == WrapMode::PingPong && pass % 2 != 0;
            for (const auto& event : events) {
                const double at = start + (turned ? span - event.time : event.time);
                if (met(at)) out.push_back({at, &event});
            }
        }
    }
    // Taken only now, since adding hits may move the list's storage and make an earlier iterator
    // invalid.
    auto hits = out.begin() + static_cast<std::ptrdiff_t>(first);
    // Events need not be listed by time, so the hits are sorted, latest first when playing
    // backward. The stable sort keeps hits at equal times in the order they were added.
    std::stable_sort(hits, out.end(),
                     [backward](const EventHit& a, const EventHit& b) { return backward ? a.at > b.at : a.at < b.at; });
    // A ping-pong turn meets an event at the end once, not once for each pass that touches it.
    out.erase(std::unique(hits, out.end(),
                          [](const EventHit& a, const EventHit& b) { return a.at == b.at && a.event == b.event; }),
              out.end());
}

}  // namespace Engine
