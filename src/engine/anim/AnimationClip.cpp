/*
 * Turns clip files into checked, immutable clips. fromJson reads the top-level keys, builds each
 * track and event with the helpers below, and hands everything to the constructor, whose checks
 * therefore cover clips made in code as well as clips from files. Errors gain context on the way
 * up: a helper knows the file and the position in the list, the constructor knows the clip's name,
 * and fromJson puts the file in front of what the constructor throws. load supplies fromJson as
 * the parser to the data file loader.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/anim/AnimJson.h"
#include "engine/anim/TrackField.h"
#include "engine/base/Errors.h"
#include "engine/scene/DataFile.h"
#include "engine/store/Resources.h"

namespace eng {

namespace {

using anim_json::ObjectReader;

// Accepts 0 to 3 or a letter, whose place in its row is the index: "z" and "b" both give 2. A
// whole number out of range, such as 4, a fraction or an unknown letter all end in the one error
// at the bottom.
int indexFromJson(const nlohmann::json& j, const ObjectReader& in) {
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if (i >= 0 && i <= 3) return static_cast<int>(i);
    } else if (j.is_string()) {
        const std::string s = j.get<std::string>();
        static constexpr const char* kNames[2][4] = {{"x", "y", "z", "w"}, {"r", "g", "b", "a"}};
        for (const auto& names : kNames)
            for (int i = 0; i < 4; ++i)
                if (s == names[i]) return i;
    }
    in.fail("index", "expected 0 to 3 or one of \"x\" \"y\" \"z\" \"w\" \"r\" \"g\" \"b\" \"a\"");
}

// Reads one entry of "tracks"; n is its zero-based place in the list, as used in messages.
PropertyTrack trackFromJson(const nlohmann::json& j, const std::string& source, std::size_t n) {
    // The track's own names go into the messages about it, once they are known.
    const std::string where = source + ": track " + std::to_string(n);
    // The readers below share this list. Its backing array lives as long as this local, so it has
    // to outlive them all.
    const std::initializer_list<std::string_view> keys = {"path", "component", "field", "index", "curve"};
    ObjectReader first(j, where, keys);
    PropertyTrack t;
    t.path = first.text("path", "");
    t.component = first.text("component");
    t.field = first.text("field");
    // The index is parsed while t.index is still -1, so an error about it names the track without
    // an index.
    if (const nlohmann::json* index = first.find("index"))
        t.index = indexFromJson(*index, ObjectReader(j, where + " (" + t.describe() + ")", keys));
    // A fresh reader, because describe() now includes the index and errors about the curve should
    // show it.
    ObjectReader in(j, where + " (" + t.describe() + ")", keys);
    const nlohmann::json* curve = in.find("curve");
    if (!curve) in.fail("curve", "missing");
    try {
        t.curve = Curve::fromJson(*curve);
    } catch (const std::exception& e) {
        // Curve errors know nothing of the file or track, so they are caught here and raised again
        // with both.
        in.fail("curve", e.what());
    }
    // Only the problem text matters here; the resolved field is dropped, since a clip belongs to
    // no object yet.
    TrackField field;
    if (std::string problem = resolveTrackField(t, field); !problem.empty())
        throw DataError(in.where() + ": " + problem);
    return t;
}

// Leaves arg empty when the key is absent. The range of the time and the empty operation name are
// checked later, by the clip's constructor.
AnimationEvent eventFromJson(const nlohmann::json& j, const std::string& source, std::size_t n) {
    ObjectReader in(j, source + ": event " + std::to_string(n), {"time", "operation", "arg"});
    AnimationEvent e;
    e.time = in.number("time");
    e.operation = in.text("operation");
    if (const nlohmann::json* arg = in.find("arg")) e.arg = anim_json::argument(*arg, in.where() + ": arg");
    return e;
}

// Default clip name: "anim/dialogOpen.json" gives "dialogOpen", and only the last extension goes,
// so "a.b.json" gives "a.b". A file called just ".json" keeps its name, as nothing would be left.
std::string stem(const std::string& source) {
    std::string name = std::filesystem::path(source).filename().string();
    const std::string ext = ".json";
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        name.resize(name.size() - ext.size());
    return name;
}

}  // namespace

// The index is written as a number even if the file used a letter: path "Panel/Icon" with index 0
// gives "Panel/Icon Transform.localScale.0".
std::string PropertyTrack::describe() const {
    std::string s = path.empty() ? "" : path + " ";
    s += component + "." + field;
    if (index >= 0) s += "." + std::to_string(index);
    return s;
}

// Names match exactly, including case: "Loop" is not accepted.
std::optional<AnimWrap> animWrapFromName(std::string_view name) {
    if (name == "once") return AnimWrap::Once;
    if (name == "loop") return AnimWrap::Loop;
    if (name == "pingpong") return AnimWrap::PingPong;
    if (name == "clampforever") return AnimWrap::ClampForever;
    return std::nullopt;
}

AnimationClip::AnimationClip(std::string name, float length, AnimWrap wrap, std::vector<PropertyTrack> tracks,
                             std::vector<AnimationEvent> events)
    : name_(std::move(name)),
      length_(length),
      wrap_(wrap),
      tracks_(std::move(tracks)),
      events_(std::move(events)) {
    const std::string clip = "clip \"" + name_ + "\": ";
    // This must come before the length is compared with anything: a NaN would pass both the "< 0"
    // test and the "beyond the length" test below.
    if (!std::isfinite(length_)) throw std::invalid_argument(clip + "the length must be a finite number");
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const PropertyTrack& t = tracks_[i];
        const std::string track = clip + "track " + std::to_string(i) + " (" + t.describe() + "): ";
        if (t.component.empty() || t.field.empty())
            throw std::invalid_argument(track + "the component and the field must be named");
        if (t.index < -1 || t.index > 3) throw std::invalid_argument(track + "the index must be 0 to 3");
        // Compares with earlier tracks only, so each pair is looked at once and the later track is
        // the one reported. Index 0 beside index 1 of one field is fine; -1 beside 0 clashes.
        for (std::size_t j = 0; j < i; ++j) {
            const PropertyTrack& o = tracks_[j];
            // A whole field and one of its components are the same number twice as well.
            if (o.path == t.path && o.component == t.component && o.field == t.field &&
                (o.index == t.index || o.index < 0 || t.index < 0))
                throw std::invalid_argument(track + "animates the same value as track " + std::to_string(j));
        }
    }
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const AnimationEvent& e = events_[i];
        const std::string event = clip + "event " + std::to_string(i) + ": ";
        if (!std::isfinite(e.time) || e.time < 0)
            throw std::invalid_argument(event + "the time must be >= 0");
        if (e.operation.empty()) throw std::invalid_argument(event + "names no operation");
    }
    // A negative length is replaced by the latest key or event: keys ending at 0.4 and an event at
    // 0.5 give 0.5. A clip with neither gets 0.
    if (length_ < 0) {
        length_ = 0;
        for (const PropertyTrack& t : tracks_)
            length_ = std::max(length_, t.curve.lastKeyTime());
        for (const AnimationEvent& e : events_)
            length_ = std::max(length_, e.time);
    }
    // Runs after the length is settled. It can fail only for a length given by the caller, since a
    // derived one already covers every event.
    for (std::size_t i = 0; i < events_.size(); ++i)
        if (events_[i].time > length_)
            throw std::invalid_argument(
                clip + "event " + std::to_string(i) + " at " + std::to_string(events_[i].time) +
                " s lies beyond the clip's length (" + std::to_string(length_) + " s)");
    // Sorted last, so that the event numbers in the messages above are places in the caller's
    // list.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

AnimationClip AnimationClip::fromJson(const nlohmann::json& j, const std::string& source) {
    ObjectReader in(j, source, {"name", "length", "wrap", "tracks", "events"});
    const std::string name = in.text("name", stem(source));
    const float length = in.number("length", -1.0f);
    // The default of -1 asks the constructor to derive the length, so a negative number is refused
    // only when the key is really there.
    if (in.has("length") && length < 0) in.fail("length", "must be >= 0");
    const std::string wrapName = in.text("wrap", "once");
    const auto wrap = animWrapFromName(wrapName);
    if (!wrap) in.fail("wrap", "expected \"once\", \"loop\", \"pingpong\" or \"clampforever\"");
    // The key is required, but the constructor accepts a clip without tracks, for example one that
    // only sends events.
    if (!in.has("tracks")) in.fail("tracks", "missing");
    std::vector<PropertyTrack> tracks;
    const nlohmann::json& trackList = in.array("tracks");
    for (std::size_t i = 0; i < trackList.size(); ++i)
        tracks.push_back(trackFromJson(trackList[i], source, i));
    std::vector<AnimationEvent> events;
    const nlohmann::json& eventList = in.array("events");
    for (std::size_t i = 0; i < eventList.size(); ++i)
        events.push_back(eventFromJson(eventList[i], source, i));
    // Callers of fromJson expect DataError for bad content, so the constructor's
    // std::invalid_argument is converted here, with the file name added.
    try {
        return AnimationClip(name, length, *wrap, std::move(tracks), std::move(events));
    } catch (const std::invalid_argument& e) {
        throw DataError(source + ": " + e.what());
    }
}

std::shared_ptr<const AnimationClip> AnimationClip::load(Resources& resources, std::string_view path) {
    return loadDataFile<AnimationClip>(
        resources, path,
        [](const nlohmann::json& j, const std::string& source) { return fromJson(j, source); });
}

std::shared_ptr<const AnimationClip> AnimationClip::load(std::string_view path) {
    return load(Resources::shared(), path);
}

}  // namespace eng
