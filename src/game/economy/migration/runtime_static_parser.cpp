/*
 * Turns the previous version's progress text into ParsedData with the help of a conversion table
 * loaded as an asset. The table gives, for each prop name, the old keys whose levels add up to
 * that prop's level. ParseRuntime loads the table, and Convert then fills the props, the tap level
 * and the coins, and sets IsValid last. A failure is logged and the caller still receives what was
 * filled before it, so IsValid has to be checked.
 */
#include "game/economy/migration/runtime_static_parser.hpp"

#include "engine/assets/content_reference.hpp"
#include "engine/assets/text_asset.hpp"
#include "game/economy/migration/old_data.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorbel::Rerudar::RuntimeStaticParser {
namespace {

using OldEntries = std::vector<QuickType::UserResource>;
using Matrix = tsl::ordered_map<std::string, std::optional<std::vector<std::string>>>;

constexpr std::string_view OldTapLevelKey = "korrik_1";
constexpr std::string_view OldCoinsKey = "Coins";

struct KnownProp {
    std::string_view name;
    int startGrade;
};

// A name in the conversion table that is absent here stops the conversion, so the two must be kept
// in step.
constexpr KnownProp KnownProps[] = {
    {"Floor", 0}, {"Wall", 0},   {"Window", 0},  {"Stool", 0},  {"Tigra", 0},       {"Simple pack", 0}, {"Flower", 0},
    {"Shelf", 0}, {"Cactus", 0}, {"Toy box", 0}, {"Marmon", 0}, {"Night light", 1}, {"Toy cat", 1},     {"Poster", 1},
};

int StartGradeOf(std::string_view propName)
{
    const auto* prop = std::ranges::find(KnownProps, propName, &KnownProp::name);
    if (prop == std::end(KnownProps)) {
        throw std::runtime_error(fmt::format("there is no prop '{}'", propName));
    }
    return prop->startGrade;
}

// With duplicate keys the first entry counts.
std::optional<double> FirstValue(const OldEntries& entries, std::string_view key)
{
    const auto entry = std::ranges::find(entries, key, &QuickType::UserResource::Key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->Value);
}

/// The sum of the whole parts. The text comes from outside, so any number in it must give a level.
int LevelOf(const OldEntries& entries, const std::vector<std::string>& keys)
{
    double level = 0.0;
    for (const std::string& key : keys) {
        // Each part is cut before it is added: 1.9 and 2.9 give 1 + 2 = 3, not 4. A key without an
        // entry adds 0.
        level += std::trunc(FirstValue(entries, key).value_or(0.0));
    }
    // NaN fails the comparison and gives 0, as a negative sum does. The cap comes before the cast,
    // because converting a double beyond the range of int is undefined.
    return level > 0.0 ? static_cast<int>(std::min<double>(level, std::numeric_limits<int>::max())) : 0;
}

// The result refers into the optional, which must outlive its use.
template <class T>
const T& Required(const std::optional<T>& value, std::string_view what)
{
    if (!value) {
        throw std::runtime_error(fmt::format("{} is missing", what));
    }
    return *value;
}

/// Fills the result step by step, so that a failure leaves what came before it.
void Convert(const QuickType::OldData& old, const Matrix& matrix, ParsedData& result)
{
    if (old.LevelProgressMap.empty()) {
        throw std::runtime_error("levelProgressMap is missing");
    }
    const auto& firstLevel = Required(old.LevelProgressMap.front(), "the first level");
    const OldEntries& interior = Required(firstLevel.InteriorInstalled, "interiorInstalled");
    for (const auto& [name, oldKeys] : matrix) {
        // The id is the number of props stored so far, so ids run 0, 1, 2 in the order of the
        // conversion table. Matrix is an ordered map for that reason, and reordering the table
        // would renumber the props.
        const PropData prop{.CurrentLevel = LevelOf(interior, Required(oldKeys, "a list of old keys")),
                            .CurrentID = static_cast<int>(result.PropsData.size()),
                            .StartGrade = StartGradeOf(name)};
        result.PropsData.emplace(name, prop);
    }
    result.ClickLevel = LevelOf(interior, {std::string(OldTapLevelKey)});
    // Without a resource list or a coins entry, Coins keeps its initial value and the conversion
    // still counts as valid.
    if (const auto coins = old.UserResources ? FirstValue(*old.UserResources, OldCoinsKey) : std::nullopt) {
        result.Coins = static_cast<float>(*coins);
    }
    result.IsValid = true;
}

} // namespace

Task<ParsedData> ParseRuntime(std::string rawData)
{
    ParsedData result;
    // Names the current step for the error log, so it must be set before the step begins.
    std::string stage = fmt::format("to get asset: loading '{}'", MatrixAddress);
    try {
        const auto asset = co_await Engine::AssetReference<Engine::AAsset>(MatrixAddress).LoadAsync();

        stage = "trying to deserialize: reading the conversion table";
        // An asset of another type makes the cast throw, which ends in the handler below like any
        // other failure.
        const std::string text = dynamic_cast<const Engine::TextAsset&>(*asset).Text();
        // An empty text counts as no table, which Required then reports as missing.
        const auto matrix = text.empty() ? std::nullopt : Engine::Json::Deserialize<std::optional<Matrix>>(text);

        stage = "'not match'';";
        Convert(QuickType::OldData::FromJson(rawData), Required(matrix, "the conversion table"), result);
    } catch (const Engine::OperationCanceled&) {
        // A cancellation goes on to the caller instead of being logged as a failed parse with a
        // partial result.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception while parsing data: {}\nException trace:\n{}", stage, error.what());
    }
    co_return result;
}

} // namespace Quorbel::Rerudar::RuntimeStaticParser
