#pragma once

#include "engine/ui/label.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// Steps the game's language round the list of languages, and keeps the current one's name in a label. A language that
/// is not on the list counts as the first.
class LanguageSelector final {
public:
    explicit LanguageSelector(Ref<Engine::Label> languageText);

    static const std::string& Language();

    /// Naming the current language is no choice, and is not remembered as one.
    void SetLanguage(std::string_view tag);
    void PrevLanguage() { Step(-1); }
    void NextLanguage() { Step(1); }

private:
    void Step(int steps);

    Ref<Engine::Label> _languageText;
};

} // namespace Quorbel::Rerudar
