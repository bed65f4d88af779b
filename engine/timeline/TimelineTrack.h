#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <class T>
class Fields;
class GameObject;

// What one track does during one play of its clip, for the object it is bound to. Made when the play starts
// and dropped when it ends, so the shared clip asset keeps no state of a play.
class TrackPlayer {
public:
    virtual ~TrackPlayer() = default;
    // The play moved from `from` to `to` seconds into the clip: keys in (from, to] take effect. The first call
    // of a play has a negative `from`, so keys at 0 take effect at once.
    virtual void Advance(double from, double to) = 0;
    virtual void Pause() {}
    virtual void Resume() {}
    // The play is over, at the clip's end or stopped midway.
    virtual void Finish() {}
};

// A track of a clip: keys on the clip's time line for one bound object.
class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    // The name of one of the sequencer's bindings or, without one of that name, a path of child names under
    // the sequencer's object; empty for the sequencer's object itself.
    std::string target;

    // The time of its last key; the clip lasts at least that long.
    virtual double EndTime() const = 0;
    virtual std::unique_ptr<TrackPlayer> CreatePlayer(GameObject& bound) const = 0;

    static void Reflect(Fields<TimelineTrack>& fields);
};

// Sorts keys with a `time` field, as files may list them in any order.
template <class Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Calls `apply` with every key whose time lies in (from, to], in order.
template <class Key, class F>
void ForEachKeyIn(const std::vector<Key>& keys, double from, double to, F apply) {
    for (const Key& key : keys) {
        if (key.time > from && key.time <= to) apply(key);
    }
}

template <class Key>
double LastKeyTime(const std::vector<Key>& keys) {
    return keys.empty() ? 0.0 : keys.back().time;
}

}  // namespace engine
