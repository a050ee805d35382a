/*
 * Draws a record as one SVG picture: balances as curves on a log scale, with reached milestones as
 * dashed vertical lines. A first pass over the samples finds the extents, which fix the two
 * mappings from data to pixels that grid, curves and markers share. The text is built up in a
 * string, back to front, and written to the file at the end.
 */
#include "pace/chart.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace Pace {
namespace {

constexpr double Width = 960;
constexpr double Height = 540;
constexpr double Left = 70;
// Wider than the left margin because the legend and the milestone names are written in it.
constexpr double Right = 200;
constexpr double Top = 40;
constexpr double Bottom = 50;
// Colours and Names are read with an index into Currencies, so both need an entry for each
// currency, in the same order.
constexpr std::array Colours{"#e0a020", "#3a9ad9", "#8a7a6a", "#5aa84a"};
constexpr std::array Names{"coins", "gems", "smoke tokens", "notes"};

} // namespace

void WriteChart(const Record& record, const std::string& path)
{
    // These starting values are lower bounds: with an empty record the axes still span one hour
    // and one decade, and neither mapping divides by zero.
    double lastHour = 1;
    double highest = 10;
    for (const Sample& sample : record.samples) {
        lastHour = std::max(lastHour, sample.at.played.count() / 3600);
        for (const auto& [currency, balance] : sample.balances) {
            highest = std::max(highest, balance);
        }
    }
    lastHour = std::ceil(lastHour);
    // A highest balance of 2500 has a logarithm of about 3.4, so the axis gets 4 decades.
    const int decades = static_cast<int>(std::ceil(std::log10(highest)));
    // The plot is 690 wide: with lastHour at 2, 3600 seconds land at 70 + 345 = 415.
    const auto x = [&](double seconds) { return Left + (Width - Left - Right) * seconds / 3600 / lastHour; };
    const auto y = [&](double value) {
        // Balances below 1 are drawn on the base line, since zero has no logarithm. With 4
        // decades, 100 lies at 490 - 450 * 2 / 4 = 265.
        const double exponent = std::log10(std::max(value, 1.0));
        return Height - Bottom - (Height - Top - Bottom) * exponent / decades;
    };

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                                  R"(viewBox="0 0 {0} {1}" font-family="sans-serif" font-size="13">)"
                                  "\n<rect width=\"{0}\" height=\"{1}\" fill=\"#fdfaf4\"/>\n",
                                  Width, Height);
    svg += fmt::format("<text x=\"{}\" y=\"24\" font-size=\"16\" font-weight=\"bold\">Balances over play time</text>\n",
                       Left);
    // Up to 15 decades each get a line; from 16 on the step is 2 or more, so that labels do not
    // crowd.
    for (int decade = 0; decade <= decades; decade += std::max(1, decades / 8)) {
        svg += fmt::format(R"(<line x1="{0}" x2="{1}" y1="{2:.1f}" y2="{2:.1f}" stroke="#e6dfd2"/>)"
                           R"(<text x="{3}" y="{4:.1f}" text-anchor="end">1e{5}</text>)"
                           "\n",
                           Left, Width - Right, y(std::pow(10.0, decade)), Left - 8, y(std::pow(10.0, decade)) + 4,
                           decade);
    }
    // Whole-number division: 27 hours are labelled one by one, 30 hours at every second hour.
    const int hourStep = std::max(1, static_cast<int>(lastHour) / 14);
    for (int hour = 0; hour <= static_cast<int>(lastHour); hour += hourStep) {
        svg += fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle">{} h</text>)"
                           "\n",
                           x(hour * 3600.0), Height - Bottom + 20, hour);
    }
    svg += fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle">hours played</text>)"
                       "\n",
                       (Left + Width - Right) / 2, Height - 8);

    for (std::size_t index = 0; index < Currencies.size(); ++index) {
        std::string points;
        for (const Sample& sample : record.samples) {
            // Throws when a sample lacks one of the currencies; Player::Observe fills them all.
            points +=
                fmt::format("{:.1f},{:.1f} ", x(sample.at.played.count()), y(sample.balances.at(Currencies[index])));
        }
        svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="2" points="{}"/>)"
                           "\n",
                           Colours[index], points);
        const double legend = Top + 20 + 22.0 * static_cast<double>(index);
        svg += fmt::format(R"(<line x1="{0}" x2="{1}" y1="{2}" y2="{2}" stroke="{3}" stroke-width="3"/>)"
                           R"(<text x="{4}" y="{5}">{6}</text>)"
                           "\n",
                           Width - Right + 16, Width - Right + 40, legend, Colours[index], Width - Right + 46,
                           legend + 4, Names[index]);
    }

    int marker = 0;
    for (const Milestone& milestone : record.milestones) {
        // Player::Observe notes this one at the same moment as a room's own milestone, so its line
        // would coincide with that one.
        if (!milestone.reached || milestone.name == "first room built") {
            continue;
        }
        const double at = x(milestone.reached->played.count());
        const double labelY = Top + 130 + 20.0 * marker;
        svg +=
            fmt::format(R"(<line x1="{0:.1f}" x2="{0:.1f}" y1="{1}" y2="{2}" stroke="#b04a4a" stroke-dasharray="4 4"/>)"
                        R"(<circle cx="{0:.1f}" cy="{3}" r="4" fill="#b04a4a"/>)"
                        "\n",
                        at, Top, Height - Bottom, labelY);
        // The increment here numbers the name from 1, and the label above the plot then repeats
        // that number, so this line must come first.
        svg += fmt::format(R"(<text x="{}" y="{}" fill="#b04a4a">{} · {}</text>)"
                           "\n",
                           Width - Right + 16, labelY + 4, ++marker, milestone.name);
        svg += fmt::format(R"(<text x="{:.1f}" y="{}" fill="#b04a4a" font-size="11" text-anchor="middle">{}</text>)"
                           "\n",
                           at, Top - 4, marker);
    }
    svg += "</svg>\n";

    std::ofstream file(path);
    file << svg;
    // A file that could not be opened also fails here, so this one test covers opening and
    // writing.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace Pace
