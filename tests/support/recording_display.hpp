#pragma once

#include "engine/ports/display.hpp"
#include "engine/ports/glyph_rasteriser.hpp"

namespace Testing {

/// A display that draws nothing and keeps the draw calls made since it was last cleared.
class RecordingDisplay final : public Engine::IDisplay {
public:
    struct Call {
        const Engine::ITexture* texture;
        Engine::BlendMode blend;
        std::vector<Engine::Vertex> vertices;
    };

    Engine::Vec2 size{1080, 1920};
    std::optional<Engine::Rect> safeArea;
    std::vector<Call> calls;
    int liveTextures = 0;
    int vSyncCount = 1;
    int targetFrameRate = 0;

    Engine::Vec2 Size() const override { return size; }
    Engine::Rect SafeArea() const override { return safeArea.value_or(Engine::Rect{{0, 0}, size}); }
    std::unique_ptr<Engine::ITexture> CreateTexture(int width, int height, int levels) override;
    void Clear(Engine::Color) override { calls.clear(); }
    void DrawTriangles(const Engine::ITexture* texture, Engine::BlendMode blend,
                       std::span<const Engine::Vertex> vertices) override;
    void SaveScreenshot(const std::string&) override {}
    void SetIcon(const Engine::Bitmap&) override {}
    void SetVSyncCount(int count) override { vSyncCount = count; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
};

/// Fonts that are easy to reckon with: a line is one em tall and every character is a block half an em wide. "AV" is
/// kerned by a tenth of an em, and nothing from U+3000 up has a glyph.
class BlockGlyphs final : public Engine::IGlyphRasteriser {
public:
    int rasterised = 0;

    std::unique_ptr<Engine::IFontFace> Open(const std::string& file) override;
};

} // namespace Testing
