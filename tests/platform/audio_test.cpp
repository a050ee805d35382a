/*
 * Tests audio by its samples, taken from a loopback device that renders the engine's mix or
 * decoded from the baked files. The fixture plays a clip from a small scene, and Listen renders
 * and runs frames in turn, so volume, pitch, pauses and streaming show up as level, peak or wave
 * counts. The remaining tests cover a machine with no sound device and the length, level and edges
 * of the baked clips.
 */
#include "engine/assets/content.hpp"
#include "engine/audio/audio_source.hpp"
#include "platform/audio/openal_sound.hpp"
#include "platform/audio/sound_file.hpp"
#include "platform/environment.hpp"
#include "support/engine_test.hpp"

#include <cmath>
#include <filesystem>
#include <numeric>
#include <span>

namespace Testing {
namespace {

using namespace Engine;
using Platform::ContentFolder;
using Platform::OpenAlSound;
using Platform::SoundFile;
using Samples = std::vector<float>;

constexpr int SampleRate = OpenAlSound::LoopbackSampleRate;
constexpr const char* Effect = "audio/effects/deny";
constexpr const char* Music = "audio/music/night_light_waltz";

Samples Decode(const std::string& path, Seconds atMost = 1h)
{
    SoundFile file(path);
    // The limit is counted in frames, while the result holds the samples of both channels
    // interleaved.
    const auto pcm = file.Read(std::min(file.Frames(), static_cast<std::size_t>(atMost.count() * file.SampleRate())));
    Samples samples(pcm.size());
    // Dividing by 32768 maps -32768 to -1 and 32767 to just under 1.
    std::ranges::transform(pcm, samples.begin(), [](std::int16_t sample) { return sample / 32768.0F; });
    return samples;
}

double MeanDecibels(std::span<const float> samples)
{
    // The factor is 10 because the mean is of squares: a constant 0.5 gives 0.25, about -6 dB.
    // Starting from 0.0 keeps the sum in double, where an integer 0 would truncate it. Silence
    // gives minus infinity.
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

float Peak(std::span<const float> samples)
{
    // Needs at least one sample. The sign is turned on the lowest, so -0.7 to 0.5 peaks at 0.7.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// The left channel's periods, which are as many at any pitch if the whole sound is heard.
int Periods(std::span<const float> samples)
{
    constexpr float AboveNoise = 0.005F;
    int periods = 0;
    // Steps by two to stay on the left channel, and counts only upward crossings of the threshold:
    // 0, 0.01, -0.01, 0.01 is two periods.
    for (std::size_t i = 2; i < samples.size(); i += 2) {
        periods += samples[i - 2] < AboveNoise && samples[i] >= AboveNoise ? 1 : 0;
    }
    return periods;
}

/// The real mixer, groups and clips, heard through the loopback device.
class HeardAudio : public EngineTest {
protected:
    void Configure(Ports& ports, ApplicationSettings& settings) override
    {
        ports.sound = _device;
        settings.contentFolders.push_back(ContentFolder());
    }

    Ref<AudioSource> Play(std::string_view clip, std::string_view fields = "")
    {
        // With no extra fields the mapping ends in a comma, which YAML allows.
        LoadScene(fmt::format("[{{name: Speaker, AudioSource: {{_clip: {}, {}}}}}]", clip, fields));
        const auto source = Scenes().FindAll<AudioSource>().back();
        source->Play();
        return source;
    }

    /// Runs frames and gives what they sound like.
    Samples Listen(Seconds span)
    {
        Samples heard;
        // Half a second is 30 frames of a sixtieth each. Rendering comes before the frame runs, so
        // what the engine does in a frame is heard from the next piece on.
        for (auto frames = std::lround(span.count() * 60); frames > 0; --frames) {
            const Samples mix = _device->Render(SampleRate / 60);
            heard.insert(heard.end(), mix.begin(), mix.end());
            RunFrames();
        }
        return heard;
    }

    // Shared with the engine's ports, so a test renders from the device that the engine plays on.
    const std::shared_ptr<OpenAlSound> _device = OpenAlSound::OpenLoopback();
};

TEST_F(HeardAudio, AGroupsVolumeTurnsItsOwnSourcesEvenWhileTheyPlay)
{
    const auto source = Play(Effect, "_outputGroup: audio/groups/sounds");
    AudioMixer& mixer = source->OutputGroup()->Mixer();
    const double full = MeanDecibels(Listen(0.5s));

    mixer.SetVolume("soundVolume", -6);
    // Silencing the other group must leave this source alone, so only the 6 dB may show.
    mixer.SetVolume("musicVolume", AudioMixer::Silence);
    source->Play();
    EXPECT_NEAR(MeanDecibels(Listen(0.5s)), full - 6, 0.1);

    // Looped so that the later silence comes from the volume and not from the clip's end.
    source->SetLoop(true);
    source->Play();
    EXPECT_GT(Peak(Listen(0.5s)), 0.05);
    mixer.SetVolume("soundVolume", AudioMixer::Silence);
    // Thrown away, to give the change time to reach the mix.
    Listen(0.1s);
    EXPECT_EQ(Peak(Listen(0.5s)), 0);
}

TEST_F(HeardAudio, TwiceThePitchPlaysTheSameWavesInHalfTheTime)
{
    const auto source = Play(Effect);
    const int periods = Periods(Listen(0.3s));
    // Enough periods that the tolerance of 3 below means something.
    ASSERT_GT(periods, 50);

    source->SetPitch(2);
    source->Play();
    EXPECT_NEAR(Periods(Listen(0.15s)), periods, 3);
    // Silence here shows that the whole sound fitted into the first half of the time.
    EXPECT_EQ(Peak(Listen(0.15s)), 0);
}

TEST_F(HeardAudio, MusicStreamsWithoutAGapAndGoesOnAfterAPauseOrAStall)
{
    const auto source = Play(Music);
    const Samples file = Decode(source->Clip().File(), 4s);
    const Samples heard = Listen(4s);
    // The subtraction below walks both by the same length, so it must not run if they differ.
    ASSERT_EQ(heard.size(), file.size());
    Samples difference(file.size());
    std::ranges::transform(heard, file, difference.begin(), std::minus());
    // Compared sample by sample, so a dropped or repeated buffer would shift the rest and show.
    EXPECT_LT(Peak(difference), 0.001);

    source->Pause();
    Listen(0.1s);
    EXPECT_EQ(Peak(Listen(0.5s)), 0);
    source->UnPause();
    EXPECT_GT(Peak(Listen(0.5s)), 0.05);

    App().SetPaused(true);
    EXPECT_EQ(Peak(Listen(0.5s)), 0);
    App().SetPaused(false);
    EXPECT_GT(Peak(Listen(0.5s)), 0.05);

    // Three seconds pass on the device without a single frame run, as when the application stalls.
    _device->Render(3 * SampleRate);
    EXPECT_GT(Peak(Listen(0.5s)), 0.05);
}

TEST_F(HeardAudio, AStreamLoopsUntilItsApplicationIsKilled)
{
    const auto source = Play(Music, "_loop: true, _pitch: 16");
    // At 16 times the speed a 160 second clip ends after 10 seconds, and the extra half second
    // carries the listening past the end into a repeat.
    Listen(source->Clip().Length() / 16 + 0.5s);
    EXPECT_GT(Peak(Listen(0.5s)), 0.05);

    App().Kill();
    Restart();
    Listen(0.1s);
    EXPECT_EQ(Peak(Listen(0.2s)), 0);
}

TEST_F(HeardAudio, ADamagedFileIsLoggedAndStaysSilent)
{
    const TemporaryFolder folder;
    folder.Write("damaged.flac", "not a sound");
    _device->Play(folder.Path() + "/damaged.flac", {});

    EXPECT_EQ(Peak(Listen(0.1s)), 0);
    EXPECT_THAT(Logged(), testing::ElementsAre(testing::HasSubstr("damaged.flac")));
}

// OpenAL reads its list of drivers once, so this takes a process of its own.
TEST(SoundDeviceDeathTest, WithNoDeviceThereIsOneWarningAndNoSound)
{
    // The threadsafe style runs the test binary afresh for the child, which therefore has not read
    // the drivers yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto open = [] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        int warnings = 0;
        const auto sink = Log::AddSink([&](Log::Level level, auto) { warnings += level == Log::Level::Warning; });
        // Leaves at once without running static destructors; 0 means no device and exactly one
        // warning.
        std::_Exit(!OpenAlSound::Open() && warnings == 1 ? 0 : 1);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), testing::Eq(std::string()));
}

TEST(BakedAudio, EveryClipHasItsLengthAndLevelAndNeitherClipsNorClicks)
{
    struct Kind {
        std::string folder;
        Seconds shortest, longest;
        double quietest, loudest;
    };
    const Kind kinds[] = {{"audio/music/", 60s, 180s, -24.5, -23.5}, {"audio/effects/", 50ms, 1.2s, -25, -19}};
    const Content content({ContentFolder()});

    for (const Kind& kind : kinds) {
        for (const auto& file : std::filesystem::directory_iterator(ContentFolder() + "/" + kind.folder)) {
            if (file.path().extension() != ".flac") {
                continue;
            }
            const AudioClip clip(content, kind.folder + file.path().stem().string());
            const Samples samples = Decode(clip.File());
            SCOPED_TRACE(clip.Address());

            // Two samples make one frame, hence the half.
            EXPECT_NEAR(clip.Length().count(), samples.size() / 2.0 / SampleRate, 0.001);
            EXPECT_THAT(clip.Length(), testing::AllOf(testing::Ge(kind.shortest), testing::Le(kind.longest)));
            EXPECT_THAT(MeanDecibels(samples), testing::AllOf(testing::Ge(kind.quietest), testing::Le(kind.loudest)));
            EXPECT_LT(Peak(samples), 0.7);
            // A clip that starts or ends away from zero would jump from or to silence, which is
            // heard as a click.
            EXPECT_LT(std::abs(samples.front()), 0.001);
            EXPECT_LT(std::abs(samples.back()), 0.001);
        }
    }
}

} // namespace
} // namespace Testing
