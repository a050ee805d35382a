#pragma once

#include "engine/core/function_ref.hpp"

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <vector>

namespace Quorbel::Rerudar {

/// One figure, a price or an income, for every prop, level and build of a currency.
class BalanceTable final {
public:
    struct Cell {
        int propId = 0;
        int level = 0;
        int buildId = 0;
    };

    struct Shape {
        int props = 0;
        int levels = 0;
        int builds = 0;

        bool operator==(const Shape&) const = default;
    };

    BalanceTable(Shape shape, Engine::FunctionRef<float(Cell)> figure);

    const Shape& GetShape() const { return _shape; }

    /// Nothing outside the table.
    std::optional<float> At(Cell cell) const;

    bool operator==(const BalanceTable&) const = default;

private:
    Shape _shape;
    std::vector<float> _figures;
};

/// The tables of one figure, by money key. As JSON each is arrays in arrays: by prop, by level, by build.
using BalanceTables = tsl::ordered_map<std::string, BalanceTable>;

/// Throws for a text of any other shape.
BalanceTables ParseBalanceTables(std::string_view json);
std::string SerializeBalanceTables(const BalanceTables& tables);

} // namespace Quorbel::Rerudar
