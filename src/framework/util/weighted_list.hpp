#pragma once

#include "engine/core/math/random.hpp"

#include <algorithm>
#include <concepts>
#include <optional>
#include <vector>

namespace Quorbel::Rerudar {

/// Draws items at random in proportion to their weights. A draw walks the items in the order they were added; an item
/// added after a removal takes the place that was vacated last. An empty list draws `T{}`.
template <std::equality_comparable T>
class WeightedList final {
public:
    /// Adds to the weight of an item that is already there. A weight of zero or less changes nothing.
    void Add(T item, float weight)
    {
        if (!(weight > 0.0F)) {
            return;
        }
        totalW += weight;
        if (const auto place = Find(item); place != Dict.end()) {
            (*place)->weight += weight;
        } else if (_vacated.empty()) {
            Dict.push_back(Entry{std::move(item), weight});
        } else {
            Dict[_vacated.back()] = Entry{std::move(item), weight};
            _vacated.pop_back();
        }
    }

    void Remove(const T& item)
    {
        if (const auto place = Find(item); place != Dict.end()) {
            totalW -= (*place)->weight;
            place->reset();
            _vacated.push_back(static_cast<std::size_t>(place - Dict.begin()));
        }
    }

    /// Walks the items in the order of a draw, with their weights.
    template <std::invocable<const T&, float> Visit>
    void ForEach(Visit&& visit) const
    {
        for (const std::optional<Entry>& place : Dict) {
            if (place) {
                visit(place->item, place->weight);
            }
        }
    }

    int Count() const { return static_cast<int>(Dict.size() - _vacated.size()); }
    float TotalWeight() const { return totalW; }

    T GetRandom() const { return ItemAt(Engine::Random::Range(0.0F, totalW)); }

    /// Draws with the caller's generator, which gives numbers from [0, 1).
    template <std::invocable Generator>
    T GetRandom(Generator&& nextDouble) const
    {
        return ItemAt(totalW * static_cast<float>(nextDouble()));
    }

private:
    struct Entry {
        T item;
        float weight;
    };

    auto Find(const T& item)
    {
        return std::ranges::find_if(Dict, [&item](const auto& place) { return place && place->item == item; });
    }

    // Rounding may leave a rest after the last item, which then gets that too.
    T ItemAt(float point) const
    {
        const Entry* walked = nullptr;
        for (const std::optional<Entry>& place : Dict) {
            if (!place) {
                continue;
            }
            walked = &*place;
            if (point <= walked->weight) {
                break;
            }
            point -= walked->weight;
        }
        return walked ? walked->item : T{};
    }

    std::vector<std::optional<Entry>> Dict;
    std::vector<std::size_t> _vacated;
    float totalW = 0.0F;
};

} // namespace Quorbel::Rerudar
