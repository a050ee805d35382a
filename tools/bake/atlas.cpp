/*
 * Turns a folder of SVG drawings into atlas pages, each stored at several successively halved
 * levels, and an index of where the sprites lie. BakeAtlas reads the drawings, arranges them on
 * pages, and compares a recipe of paths and fingerprints with the one saved by the last complete
 * bake. If they match and the files exist, it stops there. Otherwise it draws the pages one at a
 * time, with threads sharing the sprites of a page, and writes the index and then the recipe. The
 * layout is worked out even when nothing changed, because the number of pages decides which files
 * must be claimed.
 */
#include "bake/atlas.hpp"

#include "bake/drawing.hpp"
#include "bake/packer.hpp"
#include "bake/picture.hpp"
#include "engine/core/stable_sort.hpp"
#include "engine/graphics/atlas_file.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <iostream>
#include <sstream>
#include <thread>

namespace Bake {
namespace {

namespace fs = std::filesystem;
namespace AtlasFile = Engine::AtlasFile;

constexpr int PageSide = 2048;
// With cells on this grid and this margin inside them, sprites stay apart down to the page's coarsest level.
constexpr int Grid = 1 << (AtlasFile::Levels - 1);
// Half a grid step on either side of a sprite, so neighbours are at least a whole step apart.
constexpr int Margin = Grid / 2;

struct Sprite {
    std::string path;
    Drawing drawing;
    Path png;
    int page = 0;
    Box cell;

    bool IsCoarse() const { return AtlasFile::IsCoarse(drawing.pixelWidth, drawing.size[0]); }
};

// Adds both margins and rounds up to the grid. With a Grid of 8, and so a Margin of 4, 10 pixels
// take (10 + 8 + 7) / 8 * 8 = 24.
int CellSide(int pixels)
{
    return (pixels + 2 * Margin + Grid - 1) / Grid * Grid;
}

std::vector<Sprite> FindSprites(const Path& folder, Workspace& workspace)
{
    std::vector<Sprite> sprites;
    for (Path file : FilesUnder(folder)) {
        if (file.extension() == ".svg") {
            // The limit leaves room for both margins, so the largest cell still fits an empty
            // page. AddPages relies on this to finish.
            Drawing drawing = Drawing::Read(folder / file, PageSide - 2 * Margin);
            // replace_extension changes `file` itself, so this has to come after the drawing is
            // read.
            const std::string path = file.replace_extension().generic_string();
            // The fingerprint is part of the name, so an edited drawing gets a new PNG, and the
            // old one goes unclaimed and is removed as stale.
            Path png = workspace.Cached("sprites" / folder.filename() / (path + "." + drawing.fingerprint + ".png"));
            sprites.push_back({path, std::move(drawing), std::move(png)});
        }
    }
    return sprites;
}

/// Gives each sprite its cell, tallest first, on new pages that are cropped to what they hold.
void AddPages(std::span<Sprite> sprites, std::vector<AtlasFile::Page>& pages)
{
    Engine::StableSortBy(sprites, [](const Sprite& sprite) { return -sprite.drawing.pixelHeight; });
    const int firstPage = static_cast<int>(pages.size());
    std::vector<Packer> packers;
    for (Sprite& sprite : sprites) {
        // The search starts at the group's first page for each sprite, so later, smaller ones can
        // still fill gaps on earlier pages.
        for (sprite.page = firstPage;; ++sprite.page) {
            // All pages so far are full for this sprite. The new one is empty and takes it, which
            // ends the loop.
            if (sprite.page == std::ssize(pages)) {
                packers.emplace_back(PageSide);
                pages.emplace_back();
            }
            const Drawing& drawing = sprite.drawing;
            // Packers exist only for the pages of this call, hence the offset into them.
            if (const auto cell = packers[sprite.page - firstPage].Place(CellSide(drawing.pixelWidth),
                                                                         CellSide(drawing.pixelHeight))) {
                sprite.cell = *cell;
                break;
            }
        }
        AtlasFile::Page& page = pages[sprite.page];
        // The page grows to the furthest right and bottom edge of its cells. These edges lie on
        // the grid, so the page's sides do too.
        page = {std::max(page.width, sprite.cell.Right()), std::max(page.height, sprite.cell.Bottom())};
    }
}

std::vector<AtlasFile::Page> Arrange(std::vector<Sprite>& sprites)
{
    // False sorts before true, so the coarse sprites end up in one run at the back. The two runs
    // are packed by separate calls and never share a page.
    Engine::StableSortBy(sprites, [](const Sprite& sprite) { return sprite.IsCoarse(); });
    const auto coarse = std::ranges::find_if(sprites, &Sprite::IsCoarse);
    std::vector<AtlasFile::Page> pages;
    AddPages({sprites.begin(), coarse}, pages);
    AddPages({coarse, sprites.end()}, pages);
    return pages;
}

std::string IndexText(const std::vector<AtlasFile::Page>& pages, const std::vector<Sprite>& sprites)
{
    AtlasFile::Index index{.pages = pages};
    for (const auto& [path, drawing, png, page, cell] : sprites) {
        // The index names the picture itself without its margin, which matches where Stamp sets it
        // in the cell.
        const std::array region{cell.x + Margin, cell.y + Margin, drawing.pixelWidth, drawing.pixelHeight};
        index.entries.push_back({path, page, region, drawing.size, drawing.borders});
    }
    std::ostringstream text;
    AtlasFile::WriteIndex(text, index);
    return text.str();
}

// Workers draw the next index from one shared counter, so a slow item holds up only its own
// worker. An exception ends the worker that met it and is thrown again by get(). The futures come
// from std::async and wait when destroyed, and they are destroyed before `next`, so no worker
// outlives what it refers to.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency() / 2));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t item = next++; item < count; item = next++) {
                work(item);
            }
        });
    }
    for (auto& worker : workers) {
        worker.get();
    }
}

std::string PageBytes(int number, AtlasFile::Page page, const std::vector<Sprite>& sprites)
{
    Picture sheet(page.width, page.height);
    // Threads write to the same sheet without a lock, because cells on one page do not overlap.
    InParallel(sprites.size(), [&](std::size_t item) {
        const Sprite& sprite = sprites[item];
        if (sprite.page != number) {
            return;
        }
        if (!fs::exists(sprite.png)) {
            sprite.drawing.Rasterise(sprite.png);
        }
        Picture picture = Picture::LoadPng(sprite.png);
        picture.BleedColours();
        sheet.Stamp(picture, sprite.cell.x, sprite.cell.y, sprite.cell.width, sprite.cell.height, Margin);
    });
    std::ostringstream bytes;
    for (int level = 0; level < AtlasFile::Levels; ++level) {
        // Sides are multiples of Grid, so they halve without a remainder down to the coarsest
        // level.
        AtlasFile::WritePixels(bytes, page.AtLevel(level), sheet.Bytes());
        sheet = sheet.Halved();
    }
    return std::move(bytes).str();
}

} // namespace

void BakeAtlas(const Path& folder, Workspace& workspace)
{
    const std::string name = folder.filename();
    std::vector<Sprite> sprites = FindSprites(folder, workspace);
    if (sprites.empty()) {
        // Nothing has been claimed by now, so the files of an atlas whose drawings are all gone
        // are removed as stale.
        return;
    }
    const std::vector<AtlasFile::Page> pages = Arrange(sprites);
    const Path indexFile = workspace.Output(AtlasFile::IndexName(name));
    std::vector<Path> pageFiles(pages.size());
    for (int page = 0; page < std::ssize(pages); ++page) {
        // Claimed before the check for changes, since RemoveStale would otherwise delete the pages
        // of an unchanged atlas.
        pageFiles[page] = workspace.Output(AtlasFile::PageName(AtlasFile::IndexName(name), page));
    }

    std::string recipe;
    for (const Sprite& sprite : sprites) {
        recipe += sprite.path + " " + sprite.drawing.fingerprint + "\n";
    }
    const Path recipeFile = workspace.Cached("recipes/" + name + ".txt");
    const auto exists = [](const Path& file) { return fs::exists(file); };
    if (exists(indexFile) && std::ranges::all_of(pageFiles, exists) && exists(recipeFile) &&
        ReadFile(recipeFile) == recipe) {
        return;
    }

    // The recipe goes first and comes back last. A bake that fails in between leaves none, so the
    // next run starts this atlas again.
    fs::remove(recipeFile);
    std::string sizes;
    for (int page = 0; page < std::ssize(pages); ++page) {
        WriteFile(pageFiles[page], PageBytes(page, pages[page], sprites));
        sizes += " " + std::to_string(pages[page].width) + "x" + std::to_string(pages[page].height);
    }
    std::cout << "-- Atlas " << name << ": " << sprites.size() << " sprites on" << sizes << '\n';
    WriteFile(indexFile, IndexText(pages, sprites));
    WriteFile(recipeFile, recipe);
}

} // namespace Bake
