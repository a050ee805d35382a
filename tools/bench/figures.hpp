#pragma once

#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace Bench {

/// Measurements of one quantity. Asking about none throws.
class Samples final {
public:
    void Add(double value) { _values.push_back(value); }

    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }
    double Sum() const;

    std::size_t Count() const { return _values.size(); }
    double At(std::size_t index) const { return _values.at(index); }
    /// The first of the largest.
    std::size_t IndexOfMax() const;

private:
    std::vector<double> _values;
};

/// A benchmark's figures beside their targets. They become its label, and a miss is only said: it fails nothing.
class Figures final {
public:
    explicit Figures(benchmark::State& state) : _state(state) {}

    void AtMost(const std::string& name, double value, double target);
    void AtLeast(const std::string& name, double value, double target);
    /// A figure that has no target.
    void Note(const std::string& name, double value);

private:
    void Append(const std::string& line);

    benchmark::State& _state;
    std::string _label;
};

} // namespace Bench
