// contact_sheet OUTPUT COLUMNS WIDTH PICTURE...
//
// Lays pictures out in rows of COLUMNS, each scaled to WIDTH pixels across, on a dark ground with a gap around each.
// A picture given as `--row FILE` takes a row of its own across the whole sheet, as a caption strip does, with the rows
// of its top left pixel's colour cut from above and below what it shows.

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Four bytes in the order of `PNG_FORMAT_RGBA`, which lets `Load` have libpng write straight into
// the vector. Reordering or widening the members would scramble the pictures.
struct Pixel {
    std::uint8_t r, g, b, a;
};

struct Picture {
    int width = 0;
    int height = 0;
    // Row after row from the top, without padding, `width * height` in all.
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int w, int h, Pixel fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    // Doesn't check its bounds: x must lie in 0 to `width - 1` and y in 0 to `height - 1`.
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Opaque, as `Paste` expects of what lies under a picture.
constexpr Pixel Ground{38, 30, 46, 255};

Picture Load(const std::string& file)
{
    // Reading takes two calls: the first fills in the size, from which the buffer is made, and the
    // second decodes into it. A failure of either falls through to the throw, with libpng's
    // message.
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        Picture picture(static_cast<int>(png.width), static_cast<int>(png.height), {});
        if (png_image_finish_read(&png, nullptr, picture.pixels.data(), 0, nullptr)) {
            return picture;
        }
    }
    throw std::runtime_error(file + ": " + png.message);
}

void Save(const Picture& picture, const std::string& file)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    png.width = static_cast<png_uint_32>(picture.width);
    png.height = static_cast<png_uint_32>(picture.height);
    png.format = PNG_FORMAT_RGB;
    // Leaves the alpha out, which loses nothing for a sheet, as its pixels are all opaque.
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (const Pixel pixel : picture.pixels) {
        rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
    if (!png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 0, nullptr)) {
        throw std::runtime_error(file + ": " + png.message);
    }
}

/// The picture at `width` pixels across, each new pixel the mean of the area it covers. Only shrinks.
Picture Scaled(const Picture& source, int width)
{
    // A picture narrower than asked for keeps its size.
    width = std::min(width, source.width);
    // Keeps the proportions: 1080 by 1920 at a width of 270 becomes 480 high. A very wide strip
    // would round down to no rows, hence the minimum of 1.
    const int height = std::max(1, static_cast<int>(static_cast<long long>(source.height) * width / source.width));
    Picture result(width, height, {});
    for (int y = 0; y < height; ++y) {
        // The area of a new pixel ends where the next one starts, so no source pixel is skipped or
        // counted twice. From 1000 to 300 pixels across, the first three take columns 0 to 2, 3 to
        // 5 and 6 to 9.
        const int top = y * source.height / height;
        const int bottom = std::max(top + 1, (y + 1) * source.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * source.width / width;
            const int right = std::max(left + 1, (x + 1) * source.width / width);
            long long r = 0, g = 0, b = 0, a = 0;
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    const Pixel pixel = source.At(sx, sy);
                    r += pixel.r;
                    g += pixel.g;
                    b += pixel.b;
                    a += pixel.a;
                }
            }
            const long long count = static_cast<long long>(bottom - top) * (right - left);
            // Adding half the count rounds to the nearest: a sum of 7 over 2 pixels gives 4, not
            // 3.
            const auto mean = [count](long long sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
            result.At(x, y) = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return result;
}

/// The band of rows between the first and the last that differ from the top left pixel; the picture when none do.
Picture Trimmed(const Picture& source)
{
    // Whether the whole row has exactly the colour of the corner, alpha included.
    const auto plain = [&source](int y) {
        const Pixel corner = source.At(0, 0);
        for (int x = 0; x < source.width; ++x) {
            const Pixel pixel = source.At(x, y);
            if (pixel.r != corner.r || pixel.g != corner.g || pixel.b != corner.b || pixel.a != corner.a) {
                return false;
            }
        }
        return true;
    };
    int top = 0;
    while (top < source.height && plain(top)) {
        ++top;
    }
    // Also guards the loop below, which has no lower bound of its own: it stops because row `top`
    // is known to differ.
    if (top == source.height) {
        return source;
    }
    // One past the last row kept. With rows 0 to 9 and 90 to 99 plain out of 100, `top` is 10,
    // `bottom` is 90 and the band is 80 high. Plain rows inside the band stay.
    int bottom = source.height;
    while (plain(bottom - 1)) {
        --bottom;
    }
    Picture band(source.width, bottom - top, {});
    std::copy(source.pixels.begin() + static_cast<std::ptrdiff_t>(top) * source.width,
              source.pixels.begin() + static_cast<std::ptrdiff_t>(bottom) * source.width, band.pixels.begin());
    return band;
}

/// Draws `picture` with its top left corner at (x, y), over what is there.
void Paste(Picture& sheet, const Picture& picture, int x, int y)
{
    // Nothing is clipped, so the picture must fit on the sheet at (x, y); `Run` sizes the sheet
    // for that.
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const Pixel top = picture.At(column, row);
            Pixel& under = sheet.At(x + column, y + row);
            const auto mix = [&top](std::uint8_t over, std::uint8_t below) {
                // Weighs the two by alpha, with 127 added to round: 200 over 100 at alpha 128
                // gives 150. Alpha 255 gives the picture's value and 0 leaves the one below.
                return static_cast<std::uint8_t>((over * top.a + below * (255 - top.a) + 127) / 255);
            };
            under = {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
        }
    }
}

int Number(std::string_view text, std::string_view what)
{
    try {
        const int value = std::stoi(std::string(text));
        // A number out of range leaves the block and meets the same error as text that can't be
        // read. The upper limit also keeps the sheet's width, at most about 104 million, within an
        // `int`.
        if (value > 0 && value <= 10000) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(std::string(what) + " must be a whole number from 1 to 10000, not " +
                                std::string(text));
}

int Run(int argc, char** argv)
{
    if (argc < 5) {
        std::fputs("usage: contact_sheet OUTPUT COLUMNS WIDTH [--row] PICTURE...\n", stderr);
        return 2;
    }
    const std::string output = argv[1];
    const int columns = Number(argv[2], "COLUMNS");
    const int width = Number(argv[3], "WIDTH");
    // A width of 240 gives a gap of 10, and widths below 120 get the minimum of 4. Three such
    // columns of 240 make a sheet of 3 * 240 + 4 * 10 = 760.
    const int gap = std::max(4, width / 24);
    const int sheetWidth = columns * width + (columns + 1) * gap;

    // Each row of the sheet, as the pictures in it.
    struct Row {
        std::vector<Picture> pictures;
        bool across = false;
    };
    std::vector<Row> rows;
    for (int at = 4; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (argument == "--row") {
            if (++at == argc) {
                throw std::invalid_argument("--row needs a picture");
            }
            // Trims before scaling, because the averaging would blend the plain rows at the edge
            // with their neighbours and they would no longer match the corner exactly.
            rows.push_back({{Scaled(Trimmed(Load(argv[at])), sheetWidth)}, true});
            continue;
        }
        // A new row starts at the beginning, after a caption and when the last row is full. A
        // caption thus also ends a row that is partly filled.
        if (rows.empty() || rows.back().across || rows.back().pictures.size() == static_cast<std::size_t>(columns)) {
            rows.emplace_back();
        }
        rows.back().pictures.push_back(Scaled(Load(argv[at]), width));
    }

    // The tallest picture sets the height of its row. No row is empty here, as each is given a
    // picture when it is made, and `max` needs at least one.
    const auto height = [](const Row& row) { return std::ranges::max(row.pictures, {}, &Picture::height).height; };
    int sheetHeight = gap;
    for (const Row& row : rows) {
        sheetHeight += height(row) + gap;
    }
    Picture sheet(sheetWidth, sheetHeight, Ground);
    int y = gap;
    for (const Row& row : rows) {
        // A caption starts at the very edge, since it was scaled to the whole sheet rather than to
        // a column.
        int x = row.across ? 0 : gap;
        for (const Picture& picture : row.pictures) {
            Paste(sheet, picture, x, y);
            // Moves on by the column's width, not the picture's, so that columns stay aligned
            // under narrower pictures.
            x += width + gap;
        }
        y += height(row) + gap;
    }
    Save(sheet, output);
    return 0;
}

} // namespace

// Exits with 0 once the sheet is saved, 1 after an error and 2 when there are too few arguments.
int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.what());
        return 1;
    }
}
