#include "game/shell/settings/language_selector.hpp"

#include "engine/core/runtime.hpp"
#include "engine/localization/localization.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {

using Engine::Localization;

LanguageSelector::LanguageSelector(Ref<Engine::Label> languageText) : _languageText(std::move(languageText))
{
    SetLanguage(Language());
}

const std::string& LanguageSelector::Language()
{
    return Engine::Runtime::Get<Localization>().Language().Value();
}

void LanguageSelector::SetLanguage(std::string_view tag)
{
    auto& localization = Engine::Runtime::Get<Localization>();
    if (tag != Language()) {
        localization.SetLanguage(std::string(tag));
    }
    _languageText->SetText(localization.NativeName(Language()));
    Log::Info("lang count = {}, now = {}", Localization::Languages.size(), Language());
}

void LanguageSelector::Step(int steps)
{
    const auto& tags = Localization::Languages;
    // The end of the list, where an unknown language is found, wraps to its start.
    const auto current = std::ranges::find(tags, Language()) - tags.begin();
    SetLanguage(tags[(current + std::ssize(tags) + steps) % std::ssize(tags)]);
}

} // namespace Quorbel::Rerudar
