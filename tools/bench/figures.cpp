/*
 * Ranks samples on a sorted copy, and adds each figure as a line to the benchmark's label.
 */
#include "bench/figures.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Bench {
namespace {

std::string Columns(const std::string& name, double value)
{
    return fmt::format("{:<48}{:>9.4g}", name, value);
}

const char* Verdict(bool isMet)
{
    return isMet ? "met" : "MISSED";
}

} // namespace

double Samples::Percentile(double percent) const
{
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Nearest rank, counted from 1: the median of seven is ceil(3.5) = 4, so sorted[3]. With no
    // samples the rank is 0, rank - 1 wraps round and at() throws.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    return sorted.at(rank - 1);
}

double Samples::Sum() const
{
    return std::accumulate(_values.begin(), _values.end(), 0.0);
}

std::size_t Samples::IndexOfMax() const
{
    // Without this, an empty vector would give 0, which looks like a valid index.
    if (_values.empty()) {
        throw std::logic_error("there are no samples");
    }
    return static_cast<std::size_t>(std::ranges::max_element(_values) - _values.begin());
}

void Figures::AtMost(const std::string& name, double value, double target)
{
    // The verdict takes the unrounded value: 1.40004 against 1.4 prints as 1.4, yet is MISSED.
    Append(fmt::format("{}   at most {}: {}", Columns(name, value), target, Verdict(value <= target)));
}

void Figures::AtLeast(const std::string& name, double value, double target)
{
    Append(fmt::format("{}   at least {}: {}", Columns(name, value), target, Verdict(value >= target)));
}

void Figures::Note(const std::string& name, double value)
{
    Append(Columns(name, value));
}

void Figures::Append(const std::string& line)
{
    _label += "\n    " + line;
    // SetLabel replaces the earlier label, so it gets the whole text each time.
    _state.SetLabel(_label);
}

} // namespace Bench
