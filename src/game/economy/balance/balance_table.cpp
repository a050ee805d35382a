/*
 * Converts balance tables between JSON text and a flat array of floats. Parsing takes a table's
 * dimensions from the first row at each depth, then lets the BalanceTable constructor pull the
 * figures through a callback that checks row lengths on the way. Writing walks the same three
 * depths and reads the cells with At. The constructor's loop order and the index formula in At
 * describe one layout, so neither can change alone.
 */
#include "game/economy/balance/balance_table.hpp"

#include "engine/serialization/json/value.hpp"
#include "engine/serialization/json/writer.hpp"

namespace Quorbel::Rerudar {
namespace {

namespace Json = Engine::Json;

int Length(const Json::Value& array)
{
    return static_cast<int>(array.Items().size());
}

// The length is checked on each access, so a row of another length throws at the first cell that
// reaches into it. Index 0 of an empty array throws too, which is how ReadTable refuses a currency
// without props or levels.
const Json::Value& Item(const Json::Value& array, int index, int length)
{
    if (Length(array) != length || index >= length) {
        throw Json::Error("a table's rows are empty or differ in length");
    }
    return array.Items()[static_cast<std::size_t>(index)];
}

BalanceTable ReadTable(const Json::Value& props)
{
    const Json::Value& firstProp = Item(props, 0, Length(props));
    const Json::Value& firstLevel = Item(firstProp, 0, Length(firstProp));
    const BalanceTable::Shape shape{Length(props), Length(firstProp), Length(firstLevel)};
    // The constructor calls this while it runs and does not keep it, so it may refer to the locals
    // here.
    return {shape, [&](BalanceTable::Cell cell) {
                const Json::Value& levels = Item(props, cell.propId, shape.props);
                const Json::Value& builds = Item(levels, cell.level, shape.levels);
                return Item(builds, cell.buildId, shape.builds).AsFloat();
            }};
}

void WriteArray(Json::Writer& writer, int length, Engine::FunctionRef<void(int index)> writeItem)
{
    writer.BeginArray();
    for (int index = 0; index < length; ++index) {
        writeItem(index);
    }
    writer.EndArray();
}

void WriteTable(Json::Writer& writer, const BalanceTable& table)
{
    const BalanceTable::Shape shape = table.GetShape();
    WriteArray(writer, shape.props, [&](int propId) {
        WriteArray(writer, shape.levels, [&](int level) {
            // The loops stay inside the table's own shape, so At has a figure for each of these
            // cells.
            WriteArray(writer, shape.builds, [&](int buildId) { writer.Real(*table.At({propId, level, buildId})); });
        });
    });
}

} // namespace

BalanceTable::BalanceTable(Shape shape, Engine::FunctionRef<float(Cell)> figure) : _shape(shape)
{
    for (int propId = 0; propId < shape.props; ++propId) {
        for (int level = 0; level < shape.levels; ++level) {
            for (int buildId = 0; buildId < shape.builds; ++buildId) {
                _figures.push_back(figure({propId, level, buildId}));
            }
        }
    }
}

std::optional<float> BalanceTable::At(Cell cell) const
{
    const auto within = [](int index, int length) { return index >= 0 && index < length; };
    if (!within(cell.propId, _shape.props) || !within(cell.level, _shape.levels) ||
        !within(cell.buildId, _shape.builds)) {
        return std::nullopt;
    }
    // The build varies fastest, then the level. In a shape of 2 props, 3 levels and 4 builds, cell
    // {1, 2, 3} is at (1 * 3 + 2) * 4 + 3 = 23, the last of 24 figures.
    const int index = (cell.propId * _shape.levels + cell.level) * _shape.builds + cell.buildId;
    return _figures[static_cast<std::size_t>(index)];
}

BalanceTables ParseBalanceTables(std::string_view json)
{
    const Json::Value currencies = Json::Value::Parse(json);
    BalanceTables tables;
    for (const Json::Value& currency : currencies.Members()) {
        // If a currency is listed twice, the later table replaces the earlier.
        tables.insert_or_assign(currency.Name(), ReadTable(currency));
    }
    return tables;
}

std::string SerializeBalanceTables(const BalanceTables& tables)
{
    Json::Writer writer;
    writer.BeginObject();
    for (const auto& [moneyKey, table] : tables) {
        writer.Key(moneyKey);
        WriteTable(writer, table);
    }
    writer.EndObject();
    return std::move(writer).Take();
}

} // namespace Quorbel::Rerudar
