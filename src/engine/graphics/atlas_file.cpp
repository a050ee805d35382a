/*
 * Stores an atlas as a text index of pages and sprites, and as page files whose RGBA pixels are
 * compressed with LZ4 in bands of rows. The index lists pages before sprites, because the reader
 * checks each sprite's page number against the pages read so far. Pixel data does not record its
 * own dimensions: writing, reading and skipping each work out the bands from the page size they
 * are given, so that size must match the one written.
 */
#include "engine/graphics/atlas_file.hpp"

#include <lz4.h>

#include <algorithm>
#include <iomanip>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace Engine::AtlasFile {
namespace {

// Part of the file format, since the files do not record it. A page 300 rows high is stored as
// bands of 128, 128 and 44 rows.
constexpr int BandRows = 128;
constexpr int BytesPerPixel = 4;

void WriteAll(std::ostream& out, const auto& values)
{
    for (const auto value : values) {
        out << ' ' << value;
    }
}

void ReadAll(std::istream& in, auto& values)
{
    for (auto& value : values) {
        in >> value;
    }
}

} // namespace

std::string IndexName(const std::string& atlas)
{
    return "art/" + atlas + ".atlas";
}

std::string PageName(const std::string& indexName, int page)
{
    return indexName + "." + std::to_string(page);
}

void WriteIndex(std::ostream& out, const Index& index)
{
    for (const Page& page : index.pages) {
        out << "page " << page.width << ' ' << page.height << '\n';
    }
    for (const Entry& entry : index.entries) {
        // Quoting keeps a path with spaces in one piece for the `std::quoted` in `ReadIndex`.
        out << "sprite " << std::quoted(entry.path) << ' ' << entry.page;
        WriteAll(out, entry.region);
        WriteAll(out, entry.size);
        WriteAll(out, entry.borders);
        out << '\n';
    }
}

Index ReadIndex(std::istream& in)
{
    Index index;
    for (std::string kind; in >> kind;) {
        bool sound = true;
        if (kind == "page") {
            Page& page = index.pages.emplace_back();
            in >> page.width >> page.height;
        } else {
            Entry& entry = index.entries.emplace_back();
            in >> std::quoted(entry.path) >> entry.page;
            ReadAll(in, entry.region);
            ReadAll(in, entry.size);
            ReadAll(in, entry.borders);
            sound = kind == "sprite" && entry.page >= 0 && entry.page < std::ssize(index.pages);
        }
        // A failed extraction leaves the stream false, so a line cut short and an unknown keyword
        // end in the same exception.
        if (!in || !sound) {
            throw std::runtime_error("An atlas index is damaged");
        }
    }
    return index;
}

void WritePixels(std::ostream& out, Page page, std::span<const std::uint8_t> pixels)
{
    const int pitch = page.width * BytesPerPixel;
    // Room for the worst case of a full band, so no band can fail to fit.
    std::vector<char> packed(LZ4_compressBound(pitch * BandRows));
    for (int row = 0; row < page.height; row += BandRows) {
        const auto* band = reinterpret_cast<const char*>(&pixels[static_cast<std::size_t>(row) * pitch]);
        const int bytes = std::min(BandRows, page.height - row) * pitch;
        const std::int32_t size = LZ4_compress_default(band, packed.data(), bytes, static_cast<int>(packed.size()));
        // Each band is its compressed size, as four bytes in the machine's own order, followed by
        // that many bytes.
        out.write(reinterpret_cast<const char*>(&size), sizeof size).write(packed.data(), size);
    }
}

void ReadPixels(std::istream& in, Page page, const BandReceiver& receive)
{
    const int pitch = page.width * BytesPerPixel;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(pitch) * BandRows);
    std::vector<char> packed(LZ4_compressBound(pitch * BandRows));
    for (int row = 0; row < page.height; row += BandRows) {
        const int rows = std::min(BandRows, page.height - row);
        const int bytes = rows * pitch;
        std::int32_t size = 0;
        in.read(reinterpret_cast<char*>(&size), sizeof size);
        // The size is checked before it is used to fill the buffer. A band must also unpack to
        // exactly the bytes its rows need, so a short one counts as damage.
        if (size <= 0 || size > std::ssize(packed) || !in.read(packed.data(), size) ||
            LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(band.data()), size, bytes) != bytes) {
            throw std::runtime_error("An atlas page is damaged");
        }
        // The span points into a buffer that the next band overwrites, so a receiver must copy
        // what it wants to keep.
        receive(row, rows, std::span(band).first(bytes));
    }
}

void SkipPixels(std::istream& in, Page page)
{
    for (int row = 0; row < page.height; row += BandRows) {
        std::int32_t size = 0;
        in.read(reinterpret_cast<char*>(&size), sizeof size).seekg(size, std::ios::cur);
    }
}

} // namespace Engine::AtlasFile
