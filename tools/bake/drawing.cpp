/*
 * Reads size, scale and slice borders from the root element of an SVG, and has rsvg-convert draw
 * it as a PNG. Read looks up attributes by plain text search, not with an XML parser, and rejects
 * values that cannot make a sprite. Rasterise later uses the pixel size that Read settled on.
 */
#include "bake/drawing.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Bake {
namespace {

// A match counts only after white space: in `<svg stroke-width="2" width="64"`, the first "width="
// follows a hyphen and is passed over, and the second gives 64. The search starts at 1 so that
// there is a character before the match to look at.
std::optional<std::string> Attribute(std::string_view element, const std::string& name)
{
    const std::string lead = name + "=";
    for (auto at = element.find(lead, 1); at != element.npos; at = element.find(lead, at + 1)) {
        const std::string_view quoted = element.substr(at + lead.size());
        if (std::isspace(static_cast<unsigned char>(element[at - 1])) && !quoted.empty()) {
            return std::string(quoted.substr(1, quoted.find(quoted.front(), 1) - 1));
        }
    }
    return std::nullopt;
}

template <std::size_t Count>
std::array<float, Count> Numbers(const Path& file, std::string_view element, const std::string& name,
                                 const std::string& fallback = "")
{
    std::istringstream text(Attribute(element, name).value_or(fallback));
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        text >> number;
    }
    // Too few numbers, anything left over, or a negative value is an error: "10 20" where one
    // number is expected leaves "20" in `rest`.
    if (std::string rest; !text || text >> rest || std::ranges::min(numbers) < 0) {
        throw std::runtime_error(file.string() + ": " + name + " takes " + std::to_string(Count) + " plain number(s)");
    }
    return numbers;
}

bool Run(std::vector<std::string> command)
{
    // The extra element stays null and ends the argument list, as posix_spawnp requires.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    int status = 0;
    // Waits for the program to end. A status of 0 means that it exited normally with code 0.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Drawing Drawing::Read(const Path& file, int largestSide)
{
    const std::string text = ReadFile(file);
    // Without "<svg" the position is capped at the end, which gives an empty element instead of an
    // out_of_range exception.
    std::string_view root = std::string_view(text).substr(std::min(text.find("<svg"), text.size()));
    root = root.substr(0, root.find('>'));

    const auto [width] = Numbers<1>(file, root, "width");
    const auto [height] = Numbers<1>(file, root, "height");
    const auto [scale] = Numbers<1>(file, root, "data-scale", "1");
    const auto borders = Numbers<4>(file, root, "data-slice", "0 0 0 0");
    if (width == 0 || height == 0 || scale == 0) {
        throw std::runtime_error(file.string() + ": the picture has no area");
    }
    // Borders 0 and 2 share the width, 1 and 3 the height.
    if (borders[0] + borders[2] > width || borders[1] + borders[3] > height) {
        throw std::runtime_error(file.string() + ": the borders of data-slice are larger than the picture");
    }
    // Rounds up, so a thin side keeps at least one pixel: 33 units at scale 1.5 are 49.5, baked as
    // 50. Each side is capped on its own.
    const auto pixels = [&](float units) { return std::min(static_cast<int>(std::ceil(units * scale)), largestSide); };
    return {file, Fingerprint(text), {width, height}, borders, pixels(width), pixels(height)};
}

void Drawing::Rasterise(const Path& png) const
{
    // The picture takes its name only once it is whole, so an interrupted build never leaves half of one in the cache.
    const Path unfinished = png.string() + ".part";
    if (!Run({"rsvg-convert", "--width", std::to_string(pixelWidth), "--height", std::to_string(pixelHeight),
              "--output", unfinished, file})) {
        std::filesystem::remove(unfinished);
        throw std::runtime_error(file.string() + ": rsvg-convert could not draw it");
    }
    std::filesystem::rename(unfinished, png);
}

} // namespace Bake
