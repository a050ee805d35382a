#pragma once

#include "engine/ui/label.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

struct LanguageData {
    /// In English. The player sees what the language calls itself.
    std::string_view Name;
    std::string_view tag;
    int id = 0;
};

/// Steps the game's language round the list of languages, and keeps the current one's name in a label. A language that
/// is not on the list counts as the first.
class LanguageSelector final {
public:
    explicit LanguageSelector(Ref<Engine::Label> languageText) : _languageText(std::move(languageText)) {}

    /// Naming the current language is no choice, and is not remembered as one.
    void SetLanguage(std::string_view tag);
    void PrevLanguage() { Step(-1); }
    void NextLanguage() { Step(1); }

private:
    void Step(int steps);

    Ref<Engine::Label> _languageText;
    int _currentLanguageId = 0;
};

} // namespace Quorbel::Rerudar
