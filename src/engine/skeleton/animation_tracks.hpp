#pragma once

#include "engine/skeleton/skeleton_data.hpp"

#include <functional>
#include <map>

namespace Engine {

class Pose;

/// How an animation is played, and who hears of it. A notice may play, queue and clear as it likes.
struct Playback {
    bool loop = false;

    /// Each time the animation reaches its end.
    std::function<void()> onComplete{};

    /// Once, when it is replaced or cleared, whether or not it had reached its end. One that is dropped from the queue
    /// before it has started gives no notice.
    std::function<void()> onInterrupt{};
};

/// What a skeleton is playing. Each numbered track plays one animation at a time, fades from each into the next, and
/// holds the last frame of one that has ended. Advancing only counts time and gives notices; no bone is touched until
/// someone asks for a pose. An animation that the skeleton lacks is refused with `std::invalid_argument`.
class AnimationTracks final {
public:
    explicit AnimationTracks(const SkeletonData& data) : _data(data) {}

    /// Replaces what the track is playing and all that is queued on it.
    void Play(int track, std::string_view animation, Playback playback = {});

    /// Plays after the last animation on the track: once that has played for `delay`, or with no delay when it next
    /// reaches its end. On an empty track it plays at once.
    void Queue(int track, std::string_view animation, Playback playback = {}, Seconds delay = {});

    void Clear(int track);
    void ClearAll();

    /// The name of what the track is playing or holding; empty for an empty track.
    std::string_view Current(int track) const;

    /// How long that has been on the track. It goes on counting past the animation's end.
    Seconds TrackTime(int track) const;

    void Advance(Seconds elapsed);

    /// Higher tracks have the last word on attachments.
    void Apply(Pose& pose) const;

private:
    /// A place in an animation.
    struct Cursor {
        const SkeletonClip* clip = nullptr;
        bool loop = false;
        Seconds time{};

        Seconds ClipTime() const;
        int Completions() const;
        Seconds NextEnd() const;
    };

    struct Entry {
        Cursor cursor;
        Playback playback;
        /// While queued: the track time of the entry before it at which it takes over.
        Seconds startsAt{};
        int completionsTold = 0;
    };

    /// A replaced animation. Those of one track share out whatever weight the current one has yet to gain.
    struct Fading {
        Cursor cursor;
        float share = 1.0F;
    };

    struct Track {
        std::optional<Entry> current;
        std::vector<Entry> queue;
        std::vector<Fading> fading;

        float Weight() const;
        void Start(Entry entry);
        void Clear();
        void Advance(Seconds elapsed);
    };

    Entry MakeEntry(std::string_view animation, Playback playback) const;
    const Cursor* Playing(int track) const;

    const SkeletonData& _data;
    /// A track is never erased, so it stays where it is while a notice adds others.
    std::map<int, Track> _tracks;
};

} // namespace Engine
