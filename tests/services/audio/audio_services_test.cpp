/*
 * Plays music and sound effects through the audio services over silent one-second clips, and
 * checks volumes, vibration and the record they are stored in. The fixture writes the clips, a
 * mixer with one group for music and one for effects, and two scenes that hold the sources. Tests
 * change settings or ask for sounds, let frames run and then look at which clips are ringing, at
 * the gain of the sources' groups or at the saved text. Tests of saved volumes write a record
 * while the game is stopped and compare it with what the next boot makes of it.
 */
#include "engine/ui/viewport.hpp"
#include "services/audio/all_sounds_scene.hpp"
#include "services/audio/background_music_service.hpp"
#include "services/audio/sound_buttons.hpp"
#include "services/audio/volume_settings.hpp"
#include "support/service_test.hpp"

#include <set>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar::View;
using namespace Quorbel::Rerudar::View::Audio;
using Engine::AudioSource;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A fixture may add fields to the audio installer between the two.
constexpr auto AudioInstaller = R"(
  {type: AudioServicesScriptableInstaller, _musicScene: scenes/music, _audioMixerSounds: sounds, _audioMixerMusic: music,
   _musicCollection: {type: MusicCollection, _musics: [one, two, three]})";
// Opens with the brace that closes the audio installer, which the text above leaves open for the
// added fields. Such fields must therefore begin with a comma.
constexpr auto SoundsInstaller = R"(},
  {type: AllSoundsInstaller, _soundDataList: [{Type: UiClick, Clip: click}, {Type: Buy, Clip: buy}]})";

/// The audio services over clips of one second, with two sources for the effects.
class AudioServicesTest : public ServiceTest {
protected:
    explicit AudioServicesTest(std::string_view installerFields = "")
        : ServiceTest("Vibro, AudioSettingsLocal",
                      std::string(AudioInstaller).append(installerFields).append(SoundsInstaller))
    {
        for (const std::string clip : {"one", "two", "three", "click", "buy"}) {
            WriteContentFile(clip + ".flac", "");
            // The clip files are empty; the length of one second comes from the file beside each
            // of them.
            WriteContentFile(clip + ".length", "1");
        }
        WriteContent("mixer", "{type: AudioMixer, _parameters: {soundVolume: 0, musicVolume: 0}}");
        WriteContent("sounds", "{type: AudioMixerGroup, _mixer: mixer, _volumeParameter: soundVolume}");
        WriteContent("music", "{type: AudioMixerGroup, _mixer: mixer, _volumeParameter: musicVolume}");
        WriteContent("scenes/music", "objects: [{name: Music, AudioSource: {}}]");
        WriteContent("scenes/effects", R"(objects: [{name: Effects, AllSoundsScene: {_soundSources: [A, B]},
            children: [{name: A, AudioSource: {}}, {name: B, AudioSource: {}}]}])");
    }

    void Register(Engine::ContainerBuilder& builder) override
    {
        const auto scenes = std::make_shared<SpecialSceneProvider>();
        scenes->RegisterScene<Quorbel::Rerudar::IAllSoundsScene>(Engine::SceneReference("scenes/effects"));
        builder.RegisterInstance(scenes).As<ISpecialSceneProvider>();
    }

    static AllSoundsService& Sounds() { return Resolve<AllSoundsService>(); }
    static IBackgroundMusicService& Music() { return Resolve<IBackgroundMusicService>(); }
    static ReactiveProperty<float>& SoundVolume() { return Resolve<ISoundsSettings>().SoundVolume(); }

    // Sources are found by their position: 0 is the music scene's, 1 and 2 are the two of the
    // effects scene.
    static AudioSource& MusicSource() { return *Find<AudioSource>(0); }
    static AudioSource& EffectSource() { return *Find<AudioSource>(1); }
    // A gain of 1 is 0 dB. A gain of 0 has no finite value here, so a test for silence compares
    // the gain itself.
    static float DecibelsOf(const AudioSource& source) { return 20 * std::log10(source.OutputGroup()->Gain()); }

    static std::vector<std::string> Ringing()
    {
        std::vector<std::string> clips;
        for (const auto& source : Scenes().FindAll<AudioSource>()) {
            if (source->IsPlaying()) {
                clips.push_back(source->Clip().Address());
            }
        }
        return clips;
    }

    void TapAt(Engine::Vec2 point)
    {
        // A frame runs after each phase, so the press has been handled before the release arrives.
        for (const auto phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
            Input().Push(Engine::PointerEvent{phase, 0, Engine::Runtime::Get<Engine::Viewport>().ToPixels(point)});
            RunFrames();
        }
    }
};

TEST_F(AudioServicesTest, AFirstRunStoresItsDefaultsButLeavingDuringBootOverwritesNothing)
{
    Boot();
    EXPECT_EQ(Preferences().Read("AudioSettingsLocal"), R"({"MusicVolume":0.8,"SoundVolume":0.8})");
    EXPECT_EQ(Preferences().Read("Vibro"), "true");

    SoundVolume().Set(0.25F);
    Sounds().SetIsEnableVibration(false);
    RunFrames();
    // This boot is left unfinished. Losing the focus in it must not save values that were never
    // read from the record; the full boot below still finds 0.25 and no vibration.
    Boot(100);
    RunFor(1s);
    App().SetFocused(false);
    Boot();
    EXPECT_EQ(SoundVolume().Value(), 0.25F);
    EXPECT_FALSE(Sounds().IsEnableVibration());
}

class AudioServicesWithOwnDefaults : public AudioServicesTest {
protected:
    AudioServicesWithOwnDefaults() : AudioServicesTest(", _defaultSfxVolume01: 0.6, _defaultBgmVolume01: 0.3") {}
};

TEST_F(AudioServicesWithOwnDefaults, EachVolumeFallsBackOnItsOwnDefault)
{
    const std::pair<std::optional<std::string>, std::string_view> cases[] = {
        {std::nullopt, R"({"MusicVolume":0.3,"SoundVolume":0.6})"},
        {R"({"MusicVolume":0.9})", R"({"MusicVolume":0.9,"SoundVolume":0.6})"},
        {R"({"SoundVolume":0.9})", R"({"MusicVolume":0.3,"SoundVolume":0.9})"},
    };
    for (const auto& [stored, saved] : cases) {
        SCOPED_TRACE(stored.value_or("none"));
        // The game is stopped before the record is replaced, so that the run which is ending
        // cannot save over it.
        Stop();
        if (stored) {
            Preferences().Write("AudioSettingsLocal", *stored);
        } else {
            Preferences().Erase("AudioSettingsLocal");
        }
        Boot();
        RunFor(1s);
        EXPECT_EQ(Preferences().Read("AudioSettingsLocal"), saved);
    }
}

TEST_F(AudioServicesTest, EachVolumeReachesItsOwnSourcesAndNeverAmplifies)
{
    // A stored volume of 40 is held to full volume, which gives 0 dB and not more.
    Preferences().Write("AudioSettingsLocal", R"({"MusicVolume":0.3,"SoundVolume":40.0})");
    Boot();
    EXPECT_NEAR(DecibelsOf(MusicSource()), -21, 0.01);
    EXPECT_NEAR(DecibelsOf(EffectSource()), 0, 0.01);

    SoundVolume().Set(0.11F);
    // The volumes used here fit -30 + 30 × volume: 0.3 gives -21 dB and 0.11 gives -26.7 dB.
    EXPECT_NEAR(DecibelsOf(EffectSource()), -26.7, 0.01);
    SoundVolume().Set(0.1F);
    EXPECT_EQ(EffectSource().OutputGroup()->Gain(), 0);
}

// Each of the two volumes is judged by itself, so a bad or missing one does not cost the other its
// stored value. A stored 0 is a choice of the player and stays 0.
TEST_F(AudioServicesTest, AVolumeThatIsNotANumberOrIsMissingComesBackAsTheDefault)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"MusicVolume":"NaN","SoundVolume":0.5})", R"({"MusicVolume":0.8,"SoundVolume":0.5})"},
        {R"({"MusicVolume":0.3})", R"({"MusicVolume":0.3,"SoundVolume":0.8})"},
        {R"({"SoundVolume":0})", R"({"MusicVolume":0.8,"SoundVolume":0.0})"},
        {"{}", R"({"MusicVolume":0.8,"SoundVolume":0.8})"},
    };
    for (const auto& [stored, saved] : cases) {
        SCOPED_TRACE(stored);
        Stop();
        Preferences().Write("AudioSettingsLocal", std::string(stored));
        Boot();
        RunFor(1s);
        EXPECT_EQ(Preferences().Read("AudioSettingsLocal"), saved);
    }
}

TEST_F(AudioServicesTest, AMixerGroupThatFailsToLoadCostsTheMusicButNotTheBoot)
{
    // The group names no mixer, so it cannot load. The boot still completes and music calls stay
    // harmless, while the effects, which have a group of their own, play on.
    WriteContent("music", "{type: AudioMixerGroup}");
    Boot();
    Resolve<IMusicSettings>().MusicVolume().Set(1);
    Music().PlayMusic();
    Sounds().PlaySound(ESoundType::Buy);
    EXPECT_THAT(Logged(), Contains(HasSubstr("failed to load")));
    EXPECT_THAT(Ringing(), ElementsAre("buy"));
}

TEST_F(AudioServicesTest, SoundsOverlapAtDifferentPitchesAndOneTooManyIsDropped)
{
    Boot();
    // BoosterEnd has no clip and must not use up a source. Buy and the first UiClick then take
    // both sources, and the second UiClick finds none free.
    for (const auto type : {ESoundType::BoosterEnd, ESoundType::Buy, ESoundType::UiClick, ESoundType::UiClick}) {
        Sounds().PlaySound(type);
    }
    EXPECT_THAT(Ringing(), ElementsAre("buy", "click"));
    EXPECT_THAT(Logged(), Contains(HasSubstr("No find clip by type BoosterEnd")));
    EXPECT_THAT(Logged(), Contains(HasSubstr("more audio sources")));
    // The pitch varies from one sound to the next, but stays within 0.13 of the normal 1.
    EXPECT_NE(EffectSource().Pitch(), Find<AudioSource>(2)->Pitch());
    EXPECT_NEAR(EffectSource().Pitch(), 1, 0.13);
}

TEST_F(AudioServicesTest, AButtonVibratesOnlyWhenItsSetAndThePlayerBothWantIt)
{
    Boot();
    const auto scene = LoadScene(R"(
      - name: Screen
        active: false
        rect: {anchor: stretch}
        EventSystem: {}
        SoundButtons:
          _soundButtons: [null, Plain]
          _soundButtonsMap: [{SoundType: Buy, VibrateOnClick: false, Buttons: [Still]}]
        children:
          - {name: Plain, rect: {anchor: top-left, size: 200}, Button: {}}
          - {name: Still, rect: {anchor: top-right, size: 200}, Button: {}})");
    // The screen is loaded inactive, gets its services here and is switched on afterwards, so its
    // components have them when they first become active.
    Engine::InjectTree(Container(), *scene->roots[0]);
    scene->roots[0]->SetActive(true);
    EXPECT_THAT(Logged(), Contains(HasSubstr("sound Button Null")));

    // Falls on Still, which plays the sound given in the map and has vibration turned off there.
    // Plain is listed without a sound of its own and plays the click.
    TapAt({1000, 100});
    EXPECT_THAT(Device().vibrations, IsEmpty());
    TapAt({100, 100});
    EXPECT_THAT(Ringing(), ElementsAre("buy", "click"));
    EXPECT_THAT(Device().vibrations, ElementsAre(50ms));

    // Lets both one-second clips end, so that what rings afterwards comes from the next tap.
    RunFor(2s);
    Sounds().SetIsEnableVibration(false);
    TapAt({100, 100});
    EXPECT_THAT(Ringing(), ElementsAre("click"));
    EXPECT_EQ(Device().vibrations.size(), 1);
}

// Pausing the music and pausing the whole game must both hold the track's position. Either pause
// lasts 5 seconds and the clip only one, so a track that ran on would be over before the loop
// starts.
TEST_F(AudioServicesTest, AChosenTrackPlaysWholeThroughPausesAndRandomOnesFollow)
{
    Boot();
    Music().PlayMusic();
    RunFor(0.5s);
    Music().SwitchToTrack(IBackgroundMusicService::BgmTrack::Level_3);

    Music().Pause();
    RunFor(5s);
    EXPECT_FALSE(Music().IsPlaying());
    Music().UnPause();
    App().SetPaused(true);
    RunFor(5s);
    App().SetPaused(false);

    for (int frame = 0; frame < 55; ++frame) {
        // Asking for music while it plays must neither restart the chosen track nor replace it, so
        // the call is repeated before each frame.
        Music().PlayMusic();
        RunFrames();
        ASSERT_THAT(Ringing(), ElementsAre("three"));
    }

    std::set<std::string> heard;
    for (int second = 0; second < 30; ++second) {
        RunFor(1s);
        heard.insert(MusicSource().Clip().Address());
    }
    // The set is sorted by name, so this says that all three tracks were heard, not in which
    // order.
    EXPECT_THAT(heard, ElementsAre("one", "three", "two"));
}

} // namespace
} // namespace Testing
