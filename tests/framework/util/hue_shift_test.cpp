/*
 * Checks the turning of a picture's hue, the shared cache of turned copies and the component that
 * puts those copies on images. The colour arithmetic is tested on bare bitmaps first. The fixture
 * then provides a red and a blue sprite, which the scenes refer to by address and the component
 * replaces by turned copies. A turn is always made from the picture the image was given, so
 * repeated writes must not add up. Small pictures of plain colours keep the expected channels easy
 * to work out.
 */
#include "framework/util/hue_shift_material.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using Brindlework::HueShiftedSprites;
using Brindlework::HueShiftMaterial;
using Engine::Bitmap;
using Engine::Sprite;
using Pixel = std::array<int, 4>;

// Builds a picture one row high, with four channels per pixel in the order red, green, blue,
// alpha.
Bitmap Picture(std::initializer_list<Pixel> pixels)
{
    Bitmap picture{static_cast<int>(pixels.size()), 1, {}};
    for (const Pixel& pixel : pixels) {
        for (const int channel : pixel) {
            picture.pixels.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    return picture;
}

// The reverse of Picture. It relies on the channel count being a multiple of four.
std::vector<Pixel> PixelsOf(const Bitmap& picture)
{
    std::vector<Pixel> pixels;
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        pixels.push_back({picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2], picture.pixels[i + 3]});
    }
    return pixels;
}

TEST(HueShift, ATurnOfTheHueMovesColoursRoundAndLeavesGreyAndAlpha)
{
    const Bitmap picture = Picture({{255, 0, 0, 255}, {0, 0, 255, 128}, {90, 90, 90, 40}});
    // The hue is a fraction of a full turn about the grey axis, so grey stays put. Half a turn
    // takes red to minus a third of itself, which is clipped to 0, and gives green and blue two
    // thirds each, 170 of 255.
    const std::pair<float, std::vector<Pixel>> cases[] = {
        {0.0F, {{255, 0, 0, 255}, {0, 0, 255, 128}, {90, 90, 90, 40}}},
        {1.0F / 3, {{0, 255, 0, 255}, {255, 0, 0, 128}, {90, 90, 90, 40}}},
        {2.0F / 3, {{0, 0, 255, 255}, {0, 255, 0, 128}, {90, 90, 90, 40}}},
        {0.5F, {{0, 170, 170, 255}, {170, 170, 0, 128}, {90, 90, 90, 40}}}, // beyond the cube: clipped
    };
    for (const auto& [hue, pixels] : cases) {
        const std::vector<Pixel> shifted = PixelsOf(HueShiftedSprites::Shift(picture, hue));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            for (std::size_t c = 0; c < 4; ++c) {
                EXPECT_NEAR(shifted[i][c], pixels[i][c], 1) << "hue " << hue << ", pixel " << i << ", channel " << c;
            }
        }
    }
}

class HueShiftMaterials : public EngineTest {
protected:
    // The sprites are provided before any test loads its scene, as the scenes name them by
    // address. Red is two pixels wide and blue one, which the tests of the cache use to tell sizes
    // apart.
    void SetUp() override
    {
        EngineTest::SetUp();
        _red = Sprite::FromBitmap("test/red", Picture({{255, 0, 0, 255}, {255, 0, 0, 255}}));
        Sprite::Provide(_red);
        _blue = Sprite::FromBitmap("test/blue", Picture({{0, 0, 255, 255}}));
        Sprite::Provide(_blue);
    }

    /// Hues are kept to 1/256 of a turn, so a third of a turn is a channel off at most.
    static void ExpectFirstPixel(const Engine::Image& image, Pixel expected)
    {
        const Pixel pixel = PixelsOf(image.GetSprite().ReadPixels()).front();
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_NEAR(pixel[c], expected[c], 1) << image.Object().Name() << ", channel " << c;
        }
    }

    Sprite _red;
    Sprite _blue;
};

TEST_F(HueShiftMaterials, WritingTheHueRepaintsBothImagesAtOnce)
{
    // In _renderer the dot stands for the component's own object, and Outline is its child. Alone
    // names no image at all.
    LoadScene(R"([
  {name: Body, Image: {_sprite: test/red}, HueShiftMaterial: {_renderer: ., _shapeRenderer: Outline},
   children: [{name: Outline, Image: {_sprite: test/blue}}]},
  {name: Alone, HueShiftMaterial: {}}])");
    auto& hue = *Find<HueShiftMaterial>();
    const auto& body = *Scenes().FindAll<Engine::Image>().at(0);
    const auto& outline = *Scenes().FindAll<Engine::Image>().at(1);

    hue.SetCurrentHue(1.0F / 3);
    EXPECT_FLOAT_EQ(hue.CurrentHue(), 1.0F / 3);
    ExpectFirstPixel(body, Pixel{0, 255, 0, 255});
    ExpectFirstPixel(outline, Pixel{255, 0, 0, 255});

    // The half turn starts from the red sprite again. Had it started from the green copy shown
    // before, the result would be 170, 0, 170.
    hue.SetCurrentHue(0.5F);
    EXPECT_EQ(hue.CurrentHue(), 0.5F);
    ExpectFirstPixel(body, Pixel{0, 170, 170, 255});

    // Back to no turn at all gives the sprite itself, not a copy of it.
    hue.SetCurrentHue(1.0F);
    EXPECT_EQ(body.GetSprite(), _red);

    auto& alone = *Find<HueShiftMaterial>(1);
    // Without images the hue is still stored and can be read back.
    alone.SetCurrentHue(0.25F);
    EXPECT_EQ(alone.CurrentHue(), 0.25F);
}

TEST_F(HueShiftMaterials, ASpriteSetLaterIsTurnedBeforeItIsDrawn)
{
    // The hue comes from the scene here, so the image must be turned without any call to
    // SetCurrentHue.
    LoadScene("[{name: Body, Image: {_sprite: test/red}, HueShiftMaterial: {_renderer: ., _currentHue: 0.3333333}}]");
    auto& hue = *Find<HueShiftMaterial>();
    auto& body = *Find<Engine::Image>();
    ExpectFirstPixel(body, Pixel{0, 255, 0, 255});

    // Nobody writes the hue again: the new sprite is turned by the next frame all the same.
    body.SetSprite(_blue);
    RunFrames(1);
    ExpectFirstPixel(body, Pixel{255, 0, 0, 255});
    // Without a turn the image gets blue back, not the red it was loaded with: the sprite set last
    // has become the source.
    hue.SetCurrentHue(0);
    EXPECT_EQ(body.GetSprite(), _blue);

    // So is the look of a disabled control, which stands in for the sprite until it is cleared.
    hue.SetCurrentHue(1.0F / 3);
    body.SetOverrideSprite(_red);
    RunFrames(1);
    // GetSprite still gives the turned blue picture, which is red. The override is turned on its
    // own, and it is the very copy the cache hands out for that sprite and hue.
    ExpectFirstPixel(body, Pixel{255, 0, 0, 255});
    EXPECT_NE(body.OverrideSprite(), _red);
    EXPECT_EQ(body.OverrideSprite(), HueShiftedSprites::Current().Get(_red, 1.0F / 3));
    body.SetOverrideSprite({});
    RunFrames(1);
    EXPECT_FALSE(body.OverrideSprite());
    ExpectFirstPixel(body, Pixel{255, 0, 0, 255});
}

TEST_F(HueShiftMaterials, AnImageNamedTwiceIsTurnedOnce)
{
    // Both fields name the same image. Turning it once per field would take red past green to
    // blue.
    LoadScene("[{name: Body, Image: {_sprite: test/red}, HueShiftMaterial: {_renderer: ., _shapeRenderer: .}}]");
    auto& hue = *Find<HueShiftMaterial>();
    const auto& body = *Find<Engine::Image>();
    for (int write = 0; write < 3; ++write) {
        hue.SetCurrentHue(1.0F / 3);
        RunFrames(1);
        ExpectFirstPixel(body, Pixel{0, 255, 0, 255});
    }
    // One copy is all that three writes may leave. A turned copy taken as a new source would add
    // further ones.
    EXPECT_EQ(HueShiftedSprites::Current().Count(), 1U);
    hue.SetCurrentHue(0);
    EXPECT_EQ(body.GetSprite(), _red);
}

TEST_F(HueShiftMaterials, CopiesAreSharedAndTheOldestGoFirst)
{
    auto& cache = HueShiftedSprites::Current();
    const Sprite first = cache.Get(_red, 0.25F);
    // Whole turns don't count: 1.25 and -0.75 both leave a quarter, so they share one copy.
    EXPECT_EQ(cache.Get(_red, 1.25F), first);
    EXPECT_EQ(cache.Get(_red, -0.75F), first);
    // An empty sprite gives an empty one back and takes no place in the cache.
    EXPECT_FALSE(cache.Get(Sprite(), 0.5F));
    EXPECT_EQ(cache.Count(), 1U);
    // Two pixels of four bytes each.
    EXPECT_EQ(cache.Bytes(), 8U);

    // What is kept is bounded by its pixels, not by the number of copies.
    constexpr int Side = 512;
    const Sprite big =
        Sprite::FromBitmap("test/big", Bitmap{Side, Side, std::vector<std::uint8_t>(Side * Side * 4, 200)});
    const std::size_t bigBytes = std::size_t{Side} * Side * 4;
    const int fitting = static_cast<int>(HueShiftedSprites::CapacityBytes / bigBytes);
    // Each step is a different hue and so a copy of its own. One fewer than fit are made, which
    // leaves room for the eight bytes of the red copy.
    for (int step = 1; step < fitting; ++step) {
        cache.Get(big, static_cast<float>(step) / HueShiftedSprites::Steps);
    }
    // This read doesn't make the copy younger. It was made first, so the next big one pushes it
    // out; going by last use would drop a big copy instead.
    EXPECT_EQ(cache.Get(_red, 0.25F), first);
    cache.Get(big, static_cast<float>(fitting) / HueShiftedSprites::Steps);
    EXPECT_LE(cache.Bytes(), HueShiftedSprites::CapacityBytes);
    EXPECT_EQ(cache.Count(), static_cast<std::size_t>(fitting));
    EXPECT_NE(cache.Get(_red, 0.25F), first);
}

TEST_F(HueShiftMaterials, APictureProvidedAgainIsPaintedAfresh)
{
    auto& cache = HueShiftedSprites::Current();
    EXPECT_EQ(PixelsOf(cache.Get(Sprite::Load("test/red"), 1.0F / 3).ReadPixels()).front()[1], 255);

    Sprite::Provide(Sprite::FromBitmap("test/red", Picture({{0, 0, 255, 255}})));
    // The address is the same but the picture behind it is new, so the copy made before must not
    // be returned. Blue turned by a third is red, and the width of 1 belongs to the new picture.
    const Sprite shifted = cache.Get(Sprite::Load("test/red"), 1.0F / 3);
    EXPECT_NEAR(PixelsOf(shifted.ReadPixels()).front()[0], 255, 1);
    EXPECT_EQ(shifted.ReadPixels().width, 1);
}

} // namespace
} // namespace Testing
