/*
 * Changes the game's language by tag or by a step round a fixed list. Both ways meet in
 * SetLanguage, which updates the localization, the label and the remembered position together, so
 * that the next step starts from the language last set.
 */
#include "game/shell/settings/language_selector.hpp"

#include "engine/core/runtime.hpp"
#include "engine/localization/localization.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

using Engine::Localization;

// Each id must equal the entry's place in the array, because SetLanguage stores the id and Step
// uses it as an index.
constexpr std::array<LanguageData, 5> _dataList{{
    {"English", "en", 0},
    {"Russian", "ru", 1},
    {"Kazakh", "kk", 2},
    {"Ukrainian", "uk", 3},
    {"Spanish", "es", 4},
}};
// Stops the build if the tags here differ from the localization's own list in content or in order.
static_assert(std::ranges::equal(_dataList, Localization::Languages, {}, &LanguageData::tag));

} // namespace

void LanguageSelector::SetLanguage(std::string_view tag)
{
    auto& localization = Engine::Runtime::Get<Localization>();
    if (tag != localization.Language().Value()) {
        localization.SetLanguage(std::string(tag));
    }
    _languageText->SetText(localization.NativeName(tag));
    Log::Info("lang count = {}, now = {}", _dataList.size(), tag);

    const auto found = std::ranges::find(_dataList, tag, &LanguageData::tag);
    _currentLanguageId = found != _dataList.end() ? found->id : 0;
}

void LanguageSelector::Step(int steps)
{
    const auto count = std::ssize(_dataList);
    // Adding the count keeps a step back from going negative: from 0 it gives (0 - 1 + 5) % 5 = 4,
    // Spanish, and a step on from 4 gives 10 % 5 = 0, English.
    SetLanguage(_dataList[(_currentLanguageId + steps + count) % count].tag);
}

} // namespace Quorbel::Rerudar
