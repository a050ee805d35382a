/*
 * Checks how terms are looked up, filled in and replaced by English, and which language a new
 * Localization starts in.
 */
#include "engine/localization/localization.hpp"
#include "engine/localization/term.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using Engine::Localization;
using Engine::Term;

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, TranslatesIntoTheCurrentLanguageAndFallsBackOnEnglish)
{
    WriteContent("locale/shop", "Price: {en: '{0} for {1}', ru: 'За {1}: {0}', kk: k, uk: u, es: e}");
    auto& localization = Engine::Runtime::Get<Localization>();
    // Gets an entry on subscribing and one for each language set, including "de", for which the
    // English text serves.
    std::vector<std::string> seen;
    const Subscription label =
        localization.Language().Subscribe([&](const auto&) { seen.push_back(Term("Price").Translate("{1}", 25)); });

    localization.SetLanguage("ru");
    localization.SetLanguage("de");
    // An argument that looks like a placeholder is put in as it is and not filled in again.
    EXPECT_THAT(seen, testing::ElementsAre("{1} for 25", "За 25: {1}", "{1} for 25"));
    // A placeholder without an argument stays in the text.
    EXPECT_EQ(Term("Price").Translate(1), "1 for {1}");
}

TEST_F(LocalizationTest, AnUnknownTermStandsForItselfWithAWarning)
{
    EXPECT_EQ(Term("Nothing").Translate(), "Nothing");
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("'Nothing'")));
}

TEST_F(LocalizationTest, StartsInTheChosenLanguageElseTheSystemsElseEnglish)
{
    const auto preferences = std::make_shared<Engine::MemoryPreferences>();
    // Starting up stores no choice: otherwise "en" from here would win over "kk" in the next line.
    EXPECT_EQ(Localization(preferences, "de").Language().Value(), "en");
    EXPECT_EQ(Localization(preferences, "kk").Language().Value(), "kk");
    Localization(preferences, "kk").SetLanguage("es");
    EXPECT_EQ(Localization(preferences, "kk").Language().Value(), "es");
}

} // namespace
} // namespace Testing
