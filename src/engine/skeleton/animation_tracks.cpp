/*
 * Counts time for the animations on each track and mixes them into a pose on request. `Play` and
 * `Queue` put entries on a track, and `Track::Start` makes one current while the one it replaces
 * joins the fading list. `Advance` moves the cursors, gives notices and starts queued entries;
 * `Apply` only reads that state. Notices can call back into this object, so the track is put in
 * order before each one is given.
 */
#include "engine/skeleton/animation_tracks.hpp"

#include "engine/skeleton/pose.hpp"

#include <utility>

namespace Engine {
namespace {

/// A fading animation with less than this is let go, which bounds their number however fast they are replaced.
constexpr float FaintestShare = 0.001F;

/// Takes a copy, since the notice may end the entry that holds it.
void Notify(const std::function<void()>& notice)
{
    if (const auto kept = notice) {
        kept();
    }
}

} // namespace

void AnimationTracks::Play(int track, std::string_view animation, Playback playback)
{
    // Made before the track is touched: an unknown animation throws here and leaves what is
    // playing and queued as it was.
    Entry entry = MakeEntry(animation, std::move(playback));
    _tracks[track].queue.clear();
    _tracks[track].Start(std::move(entry));
}

void AnimationTracks::Queue(int track, std::string_view animation, Playback playback, Seconds delay)
{
    Entry entry = MakeEntry(animation, std::move(playback));
    Track& target = _tracks[track];
    if (!target.current) {
        target.Start(std::move(entry));
        return;
    }
    const Entry& last = target.queue.empty() ? *target.current : target.queue.back();
    // A loop of 2 s that is 5 s in gives 6 s. An animation still in the queue has time zero, so
    // its first end is used. One that has ended without looping gives a time already past, and the
    // next `Advance` moves on.
    entry.startsAt = delay > Seconds::zero() ? delay : last.cursor.NextEnd();
    target.queue.push_back(std::move(entry));
}

void AnimationTracks::Clear(int track)
{
    _tracks[track].Clear();
}

void AnimationTracks::ClearAll()
{
    for (auto& [number, track] : _tracks) {
        track.Clear();
    }
}

std::string_view AnimationTracks::Current(int track) const
{
    const Cursor* cursor = Playing(track);
    return cursor ? cursor->clip->name : std::string_view();
}

Seconds AnimationTracks::TrackTime(int track) const
{
    const Cursor* cursor = Playing(track);
    return cursor ? cursor->time : Seconds::zero();
}

void AnimationTracks::Advance(Seconds elapsed)
{
    // Map iterators survive insertion, so a notice may add tracks during this walk; one with a
    // higher number is reached in the same pass.
    for (auto& [number, track] : _tracks) {
        track.Advance(elapsed);
    }
}

void AnimationTracks::Apply(Pose& pose) const
{
    pose.Reset();
    for (const auto& [number, track] : _tracks) {
        if (!track.current) {
            continue;
        }
        const float weight = track.Weight();
        for (const auto& [cursor, share] : track.fading) {
            // The shares add up to about 1, so with the current weight at 0.25 the fading
            // animations together get the other 0.75.
            pose.Blend(*cursor.clip, cursor.ClipTime(), share * (1.0F - weight));
        }
        const Cursor& cursor = track.current->cursor;
        pose.Blend(*cursor.clip, cursor.ClipTime(), weight);
        pose.ChooseAttachments(*cursor.clip, cursor.ClipTime());
    }
    pose.Solve();
}

AnimationTracks::Entry AnimationTracks::MakeEntry(std::string_view animation, Playback playback) const
{
    const Cursor start{&_data.GetClip(animation), playback.loop};
    return {start, std::move(playback)};
}

const AnimationTracks::Cursor* AnimationTracks::Playing(int track) const
{
    const auto found = _tracks.find(track);
    return found != _tracks.end() && found->second.current ? &found->second.current->cursor : nullptr;
}

Seconds AnimationTracks::Cursor::ClipTime() const
{
    // A loop of 2 s at time 5 s has completed 2 passes and samples at 1 s. Without looping, the
    // time stops at the duration, which holds the last frame.
    return loop ? time - clip->duration * Completions() : std::min(time, clip->duration);
}

int AnimationTracks::Cursor::Completions() const
{
    const auto passes = static_cast<int>(time / clip->duration);
    return loop ? passes : std::min(passes, 1);
}

Seconds AnimationTracks::Cursor::NextEnd() const
{
    return loop ? clip->duration * (Completions() + 1) : clip->duration;
}

float AnimationTracks::Track::Weight() const
{
    // With nothing to fade from, an animation has full weight at once, so the first on an empty
    // track does not blend in.
    if (!current || fading.empty()) {
        return 1.0F;
    }
    const Cursor& cursor = current->cursor;
    // A fade of zero never reaches the division, since the time is not below it.
    return cursor.time < cursor.clip->fade ? static_cast<float>(cursor.time / cursor.clip->fade) : 1.0F;
}

// The new animation fades in over the mix as it stands, so cutting a fade short makes no jump.
void AnimationTracks::Track::Start(Entry entry)
{
    // Read before the exchange, because it depends on the animation being replaced.
    const float weight = Weight();
    const std::optional<Entry> replaced = std::exchange(current, std::move(entry));
    if (!replaced) {
        return;
    }
    for (Fading& earlier : fading) {
        // If A has share 1 and B is at weight 0.4 when C starts, A becomes 0.6 and B joins with
        // 0.4: the same mix that was showing.
        earlier.share *= 1.0F - weight;
    }
    fading.push_back({replaced->cursor, weight});
    std::erase_if(fading, [](const Fading& earlier) { return earlier.share < FaintestShare; });
    // Comes last, as the notice may start something else on this track; `replaced` is a local, so
    // its callback outlives that.
    Notify(replaced->playback.onInterrupt);
}

void AnimationTracks::Track::Clear()
{
    queue.clear();
    fading.clear();
    // The lists are emptied first, so whatever the notice plays or queues here is kept.
    if (const std::optional<Entry> cleared = std::exchange(current, std::nullopt)) {
        Notify(cleared->playback.onInterrupt);
    }
}

void AnimationTracks::Track::Advance(Seconds elapsed)
{
    if (!current) {
        return;
    }
    current->cursor.time += elapsed;
    for (Fading& earlier : fading) {
        earlier.cursor.time += elapsed;
    }
    if (Weight() >= 1.0F) {
        fading.clear();
    }

    // Several ends passed in one step give a single notice: from 1 told to 3 completed, it is
    // called once. The count is stored first because the notice may replace `current`.
    if (const int completions = current->cursor.Completions(); completions > current->completionsTold) {
        current->completionsTold = completions;
        Notify(current->playback.onComplete);
    }

    // `current` is tested again, since the notice above may have cleared the track.
    if (current && !queue.empty() && current->cursor.time >= queue.front().startsAt) {
        Entry next = std::move(queue.front());
        queue.erase(queue.begin());
        // Carries over the overshoot: due at 2 s and reached at 2.1 s, the next begins at 0.1 s.
        // The cap matters for an entry queued long after its start time had passed, which gets no
        // more than this step.
        next.cursor.time = std::min(elapsed, current->cursor.time - next.startsAt);
        Start(std::move(next));
    }
}

} // namespace Engine
