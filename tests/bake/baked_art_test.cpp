/*
 * Bakes small SVG drawings with the real bake program and checks what the engine then loads,
 * uploads and draws. Each test writes sources into a temporary folder, calls Bake, and reads the
 * sprites from the `out` folder, which is a content folder of the engine. The first tests look at
 * pixels, textures and files. The later ones render frames offscreen and judge their brightness,
 * so they also cover the drawing code.
 */
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/sprite_drawing.hpp"
#include "engine/ui/viewport.hpp"
#include "platform/sdl/offscreen_display.hpp"
#include "support/engine_test.hpp"

#include <png.h>

#include <filesystem>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Engine::Sprite;

/// Art goes the whole way here: from SVG through the bake tool into the engine.
class BakedArt : public EngineTest {
protected:
    void Configure(Engine::Ports&, Engine::ApplicationSettings& settings) override
    {
        settings.contentFolders.push_back(Path("out"));
    }

    std::string Path(const std::string& name) const { return _work.Path() + "/" + name; }
    void Write(const std::string& name, std::string_view text) const { _work.Write(name, text); }

    // Width, height and view box share one side, so a unit in the shapes is one unit of the
    // drawing. The attributes land on the root element, where the tests put `data-scale` and
    // `data-slice`.
    void Draw(const std::string& address, int side, std::string_view shapes, std::string_view attributes = "") const
    {
        Write("source/art/" + address + ".svg",
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="1" width="{0}" height="{0}" {1}
                             viewBox="0 0 {0} {0}">{2}</svg>)",
                          side, attributes, shapes));
    }

    void Fill(const std::string& address, int side, std::string_view color, std::string_view attributes = "") const
    {
        Draw(address, side, fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", color), attributes);
    }

    // Runs the tool from the work folder, since `source`, `out` and `cache` are relative names.
    // The engine is stopped meanwhile and started again even after a failed bake, so a test can go
    // on either way. The cache stays between calls within a test, which makes a second Bake an
    // incremental one.
    bool Bake()
    {
        Stop();
        const std::string command = fmt::format("cd '{}' && '{}' source out cache", _work.Path(), BAKE_PROGRAM);
        const bool succeeded = std::system(command.c_str()) == 0;
        Restart();
        return succeeded;
    }

private:
    TemporaryFolder _work;
};

TEST_F(BakedArt, SpritesKeepTheirSizeBordersAndPixelsAcrossPages)
{
    Fill("a/big/red", 1500, "#f00");
    Fill("a/big/green", 1500, "#0f0");
    Fill("a/soft", 100, "#00f", R"(data-scale="0.5" data-slice="1 2 3 4")");
    ASSERT_TRUE(Bake());

    const Sprite soft = Sprite::Load("a/soft");
    EXPECT_EQ(soft.Size(), Engine::Vec2(100, 100));
    EXPECT_EQ(soft.Borders(), (Engine::Insets{1, 2, 3, 4}));
    EXPECT_EQ(soft.ReadPixels().width, 50);
    // Half scale turns 100 units into 50 pixels, with four bytes each: 50 * 50 * 4 = 10000. Size
    // and borders above stay in units, untouched by the scale.
    EXPECT_EQ(soft.ReadPixels().pixels.size(), 50U * 50 * 4);
    // A sprite painted anew from its pixels keeps its size and borders, at whatever resolution it was baked.
    const Sprite repainted = soft.Repainted("painted/soft", soft.ReadPixels());
    EXPECT_EQ(repainted.Size(), soft.Size());
    EXPECT_EQ(repainted.Borders(), soft.Borders());
    EXPECT_EQ(repainted.ReadPixels().width, 50);
    EXPECT_EQ(repainted.Address(), "painted/soft");
    // The first byte is the red channel of the first pixel: 255 in #f00 and 0 in #0f0, which tells
    // the two big sprites apart.
    EXPECT_EQ(Sprite::Load("a/big/red").ReadPixels().pixels.front(), 255);
    EXPECT_EQ(Sprite::Load("a/big/green").ReadPixels().pixels.front(), 0);
}

TEST_F(BakedArt, APageIsUploadedWhenFirstDrawnAndLeavesWithTheLastSprite)
{
    Fill("a/one", 16, "#f00");
    Fill("a/two", 16, "#0f0");
    ASSERT_TRUE(Bake());

    Sprite one = Sprite::Load("a/one");
    Sprite two = Sprite::Load("a/two");
    // Loading the sprites uploads nothing; the first call of Texture below does. Both sprites lie
    // on one page, so they give the same texture, and it must outlive `one` as long as `two` still
    // uses it.
    EXPECT_EQ(Display().liveTextures, 0);
    EXPECT_EQ(&one.Texture(Display()), &two.Texture(Display()));
    one = {};
    EXPECT_EQ(Display().liveTextures, 1);
    two = {};
    EXPECT_EQ(Display().liveTextures, 0);
}

TEST_F(BakedArt, ASmallCanvasLoadsFineArtHalvedUntilItGrows)
{
    Fill("a/fine", 300, "#f00");
    Fill("a/coarse", 300, "#0f0", R"(data-scale="0.5")");
    ASSERT_TRUE(Bake());

    const Sprite fine = Sprite::Load("a/fine");
    // At 0.5 the page comes halved, at 0.6 in full. Asking for 0.5 again keeps the full one, and
    // the single live texture shows that the halved one was let go.
    const Engine::ITexture* halved = &fine.Texture(Display(), 0.5F);
    const Engine::ITexture* full = &fine.Texture(Display(), 0.6F);
    EXPECT_NE(full, halved);
    EXPECT_EQ(&fine.Texture(Display(), 0.5F), full) << "a window that is being resized would load it over and over";
    EXPECT_EQ(Display().liveTextures, 1);

    // At half scale these 300 units are baked as 150 pixels, so both canvas scales get the same
    // texture.
    const Sprite coarse = Sprite::Load("a/coarse");
    const Engine::ITexture* first = &coarse.Texture(Display(), 0.5F);
    EXPECT_NE(first, full);
    EXPECT_EQ(&coarse.Texture(Display(), 1), first) << "coarse art is never halved";
}

TEST_F(BakedArt, OnlyWhatChangedIsBakedAgainAndNothingStaleIsLeft)
{
    Fill("same/dot", 8, "#f00");
    Fill("changed/dot", 8, "#f00");
    Fill("changed/gone", 8, "#f00");
    Fill("gone/dot", 8, "#f00");
    Write("source/config/gone.yaml", "{}");
    Write("out/audio/by_another_tool.ogg", "");
    ASSERT_TRUE(Bake());
    // Checked beforehand, because its absence after the second bake proves a removal only if the
    // first bake made it.
    ASSERT_TRUE(fs::exists(Path("out/config/gone.yaml")));
    const auto firstBaked = fs::last_write_time(Path("out/art/same.atlas.0"));

    Fill("changed/dot", 8, "#00f");
    // Removes a single drawing, then a whole folder of art, then all of the config, as each may
    // leave its own kind of stale output.
    for (const char* gone : {"art/changed/gone.svg", "art/gone", "config"}) {
        fs::remove_all(Path("source/") + gone);
    }
    ASSERT_TRUE(Bake());
    EXPECT_EQ(fs::last_write_time(Path("out/art/same.atlas.0")), firstBaked);
    // Index 2 is the blue channel, which was 0 while the dot was still #f00.
    EXPECT_EQ(Sprite::Load("changed/dot").ReadPixels().pixels[2], 255);
    EXPECT_ANY_THROW(Sprite::Load("changed/gone"));
    EXPECT_ANY_THROW(Sprite::Load("gone/dot"));
    EXPECT_FALSE(fs::exists(Path("out/config/gone.yaml")));
    // The bake may clear only what it made itself, so a file from elsewhere in `out` has to
    // survive.
    EXPECT_TRUE(fs::exists(Path("out/audio/by_another_tool.ogg")));
}

TEST_F(BakedArt, AFaultyDrawingFailsEveryBakeUntilItIsMended)
{
    Draw("a/dot", 8, "<rect");
    EXPECT_FALSE(Bake());
    // Nothing changed since the failed bake, yet it must fail again: a faulty source must not
    // count as done in the cache.
    EXPECT_FALSE(Bake());
    // The first and third borders add up to 10, more than the 8 units of the drawing.
    Fill("a/dot", 8, "#f00", R"(data-slice="5 0 5 0")");
    EXPECT_FALSE(Bake());
    Fill("a/dot", 8, "#f00");
    EXPECT_TRUE(Bake());
}

/// The same with the real renderer at the end.
class RenderedArt : public BakedArt {
protected:
    static constexpr int Side = 96;
    static constexpr Engine::Rect Whole{{0, 0}, {Side, Side}};

    // The base call keeps the baked folder among the content; the display is then replaced by one
    // that really renders.
    void Configure(Engine::Ports& ports, Engine::ApplicationSettings& settings) override
    {
        BakedArt::Configure(ports, settings);
        ports.display = std::make_shared<Platform::OffscreenDisplay>(Side, Side);
    }

    /// The brightness of each pixel of a frame.
    std::vector<std::uint8_t> Render(Engine::Color background, std::function<void(Engine::DrawList&)> paint)
    {
        auto& graphics = Engine::Runtime::Get<Engine::Graphics>();
        graphics.SetBackground(background);
        // The subscription lasts until this function returns, so `paint` takes part in this frame
        // and not in the next Render.
        const Subscription painter = graphics.OnDraw(std::move(paint));
        DrawFrame();
        graphics.Display().SaveScreenshot(Path("shot.png"));

        png_image png{.version = PNG_IMAGE_VERSION};
        std::vector<std::uint8_t> pixels(std::size_t{Side} * Side);
        png_image_begin_read_from_file(&png, Path("shot.png").c_str());
        // Set after the begin call, which fills in the file's own format. Gray makes the read
        // convert to one byte a pixel, which is what the buffer of 96 * 96 bytes has room for.
        png.format = PNG_FORMAT_GRAY;
        EXPECT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
        return pixels;
    }
};

TEST_F(RenderedArt, AnImageLaysItsSpriteOutAsItsModeAndFillSay)
{
    // A white square in a black frame, which is one unit of the pictures below wide.
    constexpr int Unit = 135;
    const std::string frame = R"(<path d="M0 0H540V540H0z"/><path d="M135 135H405V405H135z" fill="#fff"/>)";
    Draw("a/plain", 4 * Unit, frame);
    Draw("a/sliced", 4 * Unit, frame, R"(data-slice="135 135 135 135")");
    ASSERT_TRUE(Bake());

    // Each text is the 1080 by 540 image as 8 by 4 cells of 135 units: `#` black, `.` white, blank
    // where the background shows. The sprite is 4 by 4 cells, so stretching doubles its columns,
    // while slicing keeps the frame one cell wide. Fit centres it in columns 2 to 5; Cover doubles
    // it and cuts off the top and bottom. A tile offset of .25 moves the pattern by one cell both
    // ways. A sliced fill of .05 would be 0.4 cells, but stays two wide for its borders.
    const struct {
        std::string image;
        std::array<std::string, 4> rows;
    } cases[] = {
        {"_sprite: a/plain", {"########", "##....##", "##....##", "########"}},
        {"_sprite: a/sliced", {"########", "#......#", "#......#", "########"}},
        {"_sprite: a/plain, _mode: Fit", {"  ####  ", "  #..#  ", "  #..#  ", "  ####  "}},
        {"_sprite: a/plain, _mode: Cover", {"##....##", "##....##", "##....##", "##....##"}},
        {"_sprite: a/plain, _mode: Tile", {"########", "#..##..#", "#..##..#", "########"}},
        {"_sprite: a/plain, _mode: Tile, _tileOffset: .25", {"..##..##", "..##..##", "########", "########"}},
        {"_sprite: a/plain, _fillAmount: .5", {"####    ", "##..    ", "##..    ", "####    "}},
        {"_sprite: a/sliced, _fillAmount: .5", {"####    ", "#..#    ", "#..#    ", "####    "}},
        {"_sprite: a/sliced, _fillAmount: .05", {"##      ", "##      ", "##      ", "##      "}},
        {"_sprite: a/sliced, _fill: Left, _fillAmount: .05", {"      ##", "      ##", "      ##", "      ##"}},
        {"_sprite: a/plain, _mode: Tile, _fill: Left, _fillAmount: .25",
         {"      ##", "      .#", "      .#", "      ##"}},
        {"_sprite: a/plain, _fill: Clockwise, _fillAmount: .75", {"    ####", "    ..##", "##....##", "########"}},
        {"_sprite: a/plain, _fillAmount: .5, _flipX: true", {"    ####", "    ..##", "    ..##", "    ####"}},
    };
    for (const auto& [image, expected] : cases) {
        const auto scene = LoadScene(
            fmt::format("[{{name: A, rect: {{anchor: top-left, size: [1080, 540]}}, Image: {{{}}}}}]", image));
        const auto pixels = Render({0.5F, 0.5F, 0.5F}, [](Engine::DrawList&) {});
        std::array<std::string, 4> rows;
        for (int cell = 0; cell < 32; ++cell) {
            // The middle of a cell is sampled, away from blurred edges. Cell 13 is column 5 of row
            // 1, so its middle is (742.5, 202.5).
            const Engine::Vec2 middle = (Engine::Vec2(cell % 8, cell / 8) + 0.5F) * float{Unit};
            const glm::ivec2 pixel = Engine::Runtime::Get<Engine::Viewport>().ToPixels(middle);
            // Dividing by 86 sorts brightness into three: 0 to 85 gives `#`, 86 to 171 a blank, as
            // for the grey background near 128, and 172 to 255 a dot.
            rows[cell / 8] += "# ."[pixels[pixel.y * Side + pixel.x] / 86];
        }
        EXPECT_EQ(rows, expected) << image;
        // Otherwise this image would still be in the frame of the next case.
        scene->roots.front()->SetActive(false);
    }
}

TEST_F(RenderedArt, ShowsNoSeamFringeOrShimmerAtAnyScale)
{
    Fill("a/tile", 37, "#fff", R"(data-slice="9 9 9 9")");
    // Never drawn: it is black so that a sample straying from the white tile into its neighbour
    // would darken a pixel.
    Fill("a/neighbour", 37, "#000");
    Draw("a/disc", 64, R"(<circle cx="32" cy="32" r="25" fill="#fff"/>)");
    // One horizontal line as thick as the drawing is tall, dashed one unit on and one off, gives
    // 256 white upright stripes with gaps between.
    Draw("a/stripes", 512, R"(<path d="M0 256H512" stroke="#fff" stroke-width="512" stroke-dasharray="1"/>)");
    ASSERT_TRUE(Bake());
    const Engine::Color black{0, 0, 0, 1};
    const auto allWhite = testing::Each(testing::Ge(253));

    // Uneven counts put tile edges between pixels. At 19 tiles, one tile of 37 units shrinks to
    // about 5 of the 96 pixels.
    for (const float tiles : {0.7F, 3.3F, 7.1F, 19.0F}) {
        const Engine::Rect window{{-0.4F, 0.2F}, {tiles, tiles}};
        const auto tiled = [&](const Sprite& sprite) {
            // Copies the sprite and the window, as it runs during the frame, after `tiled` has
            // returned.
            return [=](Engine::DrawList& list) { DrawTiled(list, {}, sprite, Whole, window); };
        };
        EXPECT_THAT(Render(black, tiled(Sprite::Load("a/tile"))), allWhite) << "a seam at " << tiles;
        // The disc's corners are transparent, so the background has to be white as well, and a
        // dark colour hidden under its soft edge would show as a fringe.
        EXPECT_THAT(Render({}, tiled(Sprite::Load("a/disc"))), allWhite) << "a fringe at " << tiles;
    }
    const Sprite tile = Sprite::Load("a/tile");
    EXPECT_THAT(Render(black, [&](Engine::DrawList& list) { DrawSliced(list, {}, tile, Whole, 1.37F); }), allWhite);
    EXPECT_THAT(Render(black, [&](Engine::DrawList& list) { DrawSliced(list, {}, tile, Whole, 20); }), allWhite);

    const Sprite stripes = Sprite::Load("a/stripes");
    // Over five stripes fall on each pixel (512 / 96), so every pixel should average to about half
    // of 255. Picking single stripes instead would give values near 0 or 255.
    EXPECT_THAT(Render(black, [&](Engine::DrawList& list) { DrawSprite(list, {}, stripes, Whole); }),
                testing::Each(testing::AllOf(testing::Ge(120), testing::Le(135))));
}

} // namespace
} // namespace Testing
