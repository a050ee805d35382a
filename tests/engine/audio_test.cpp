/*
 * Checks how long an audio source counts as playing when there is no sound device. The fixture
 * supplies a clip of one second, and the tests count frames, 60 to the second, until the source
 * says that it has ended.
 */
#include "engine/audio/audio_source.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// Sources with no sound device, over a clip of one second.
class SilentAudio : public EngineTest {
protected:
    void Configure(Ports&, ApplicationSettings& settings) override
    {
        // The sound file is empty, so the length can come from nowhere but the file beside it.
        _clips.Write("beep.flac", "");
        _clips.Write("beep.length", "1.000000\n");
        settings.contentFolders.push_back(_clips.Path());
    }

    Ref<AudioSource> Play(std::string_view fields = "")
    {
        LoadScene(fmt::format("[{{name: Speaker, AudioSource: {{_clip: beep, {}}}}}]", fields));
        const auto source = Scenes().FindAll<AudioSource>().back();
        source->Play();
        return source;
    }

    // Counts from the current frame, so for a source that has already played a while this is what
    // remains of the clip.
    int FramesUntilItEnds(const Ref<AudioSource>& source)
    {
        const auto start = Time::Frame();
        RunUntil([&] { return !source->IsPlaying(); });
        return static_cast<int>(Time::Frame() - start);
    }

private:
    TemporaryFolder _clips;
};

TEST_F(SilentAudio, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale)
{
    EXPECT_EQ(FramesUntilItEnds(Play()), 60);
    EXPECT_EQ(FramesUntilItEnds(Play("_pitch: 2")), 30);
    // With game time at a standstill the clip still ends, after 1 / 0.5 = 2 seconds.
    Time::SetScale(0);
    EXPECT_EQ(FramesUntilItEnds(Play("_pitch: 0.5")), 120);
}

TEST_F(SilentAudio, APauseOfTheSourceOrOfTheGameHoldsTheClip)
{
    const auto source = Play();
    RunFrames(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    RunFor(2s);
    source->UnPause();

    App().SetPaused(true);
    RunFor(2s);
    App().SetPaused(false);
    // Ten of the 60 frames were played before the pauses, and neither pause used up any more.
    EXPECT_EQ(FramesUntilItEnds(source), 50);

    // Resuming a clip that has ended must not start it again.
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, ALoopFinishesItsRoundWhenReleasedAndADisabledSourceIsStopped)
{
    const auto source = Play("_loop: true");
    // 140 frames are two rounds and 20 frames of the third, so 40 are left once the loop is
    // released.
    RunFrames(140);
    source->SetLoop(false);
    EXPECT_EQ(FramesUntilItEnds(source), 40);

    source->Play();
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, FaultyContentIsRejectedAtItsLine)
{
    WriteContent("mixer", "{type: AudioMixer, _parameters: {music: 0}}");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"_clip: boop", "no audio clip at 'boop'"},
        {"_pitch: 0", "pitch must be above 0"},
        {"_outputGroup: {type: AudioMixerGroup, _mixer: mixer, _volumeParameter: musik}", "no parameter 'musik'"},
        {"_outputGroup: {type: AudioMixerGroup}", "needs a mixer"},
    };
    for (const auto& [fields, problem] : cases) {
        const std::string scene = fmt::format("[{{name: Speaker, AudioSource: {{{}}}}}]", fields);
        EXPECT_THAT(ErrorOf([&] { LoadScene(scene); }), testing::AllOf(HasSubstr(".yaml:1"), HasSubstr(problem)));
    }
}

} // namespace
} // namespace Testing
