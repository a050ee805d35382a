/*
 * Holds the current language and turns terms into texts. The language is settled at construction,
 * from the stored choice or else the system's language. The first lookup builds the term table
 * from the locale documents and fails on incomplete or repeated terms. A translation then finds
 * the term, takes its text in the current language and fills in the arguments.
 */
#include "engine/localization/localization.hpp"

#include "engine/assets/content.hpp"
#include "engine/core/log.hpp"
#include "engine/ports/preferences.hpp"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view LanguageKey = "Language";

bool IsOurs(std::string_view code)
{
    return std::ranges::find(Localization::Languages, code) != Localization::Languages.end();
}

std::string_view OursOrFirst(std::string_view code)
{
    return IsOurs(code) ? code : Localization::Languages.front();
}

std::string StartingLanguage(const IPreferences& preferences, std::string_view systemLanguage)
{
    // A stored code that is not in the list counts as no choice: with `fr` stored and `de` as the
    // system's language, the result is `en`.
    const std::string chosen = preferences.Read(LanguageKey).value_or("");
    return std::string(IsOurs(chosen) ? chosen : OursOrFirst(systemLanguage));
}

void RequireEveryLanguage(const Node::Entry& term)
{
    for (const auto& [code, text] : term.value.Entries()) {
        if (!IsOurs(code.Text())) {
            code.Fail(fmt::format("unknown language '{}'", code.Text()));
        }
        if (!text.IsScalar() || text.Text().empty()) {
            code.Fail("expected a text; one that begins with a brace or holds a colon goes in quotes");
        }
    }
    for (const std::string_view code : Localization::Languages) {
        if (!term.value.Find(code)) {
            term.key.Fail(fmt::format("the term '{}' has no '{}' translation", term.key.Text(), code));
        }
    }
}

Localization::TermTable ReadTerms(Content& content)
{
    Localization::TermTable terms;
    for (const std::string& address : content.Addresses("locale")) {
        for (const Node::Entry& term : content.Document(address).Entries()) {
            RequireEveryLanguage(term);
            // The table keeps the node's address, not a copy, so the documents must outlive it.
            // `emplace` leaves an earlier entry in place, which lets the message name the file
            // that had the term first.
            if (const auto [first, isNew] = terms.emplace(term.key.Text(), &term.value); !isNew) {
                term.key.Fail(fmt::format("the term '{}' is also in {}", first->first, *first->second->Where().file));
            }
        }
    }
    return terms;
}

} // namespace

Localization::Localization(std::shared_ptr<IPreferences> preferences, std::string_view systemLanguage)
    : _preferences(std::move(preferences)), _language(StartingLanguage(*_preferences, systemLanguage))
{}

void Localization::SetLanguage(std::string code)
{
    _preferences->Write(LanguageKey, code);
    _language.Set(std::move(code));
}

bool Localization::IsLanguageChosen() const
{
    return IsOurs(_preferences->Read(LanguageKey).value_or(""));
}

void Localization::ForgetChoice()
{
    if (IsLanguageChosen()) {
        // The empty text is not a listed code, so from here on the choice reads as not made.
        _preferences->Write(LanguageKey, "");
    }
}

std::string Localization::Translate(std::string_view term, std::span<const std::string> arguments)
{
    const auto found = Terms().find(term);
    if (found == Terms().end()) {
        Log::Warning("There is no translation of the term '{}'", term);
        return std::string(term);
    }
    // The current language may be one that is not listed, and then the first one's text is used.
    // `ReadTerms` has made sure that the term has it.
    return FillArguments(found->second->At(OursOrFirst(_language.Value())).Text(), arguments);
}

const Localization::TermTable& Localization::Terms()
{
    if (!_terms) {
        _terms = ReadTerms(Runtime::Get<Content>());
    }
    return *_terms;
}

std::string FillArguments(std::string_view text, std::span<const std::string> arguments)
{
    std::string filled;
    while (!text.empty()) {
        // A slot is exactly three characters with a single digit, so `{10}` is copied as it
        // stands.
        const bool isSlot = text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
        // With the one argument `5`, `{0}/{1}` becomes `5/{1}`: the second slot has no argument
        // and is copied character by character. Arguments go straight to the result, so braces
        // inside them are not filled in turn.
        if (isSlot && text[1] - '0' < std::ssize(arguments)) {
            filled += arguments[text[1] - '0'];
            text.remove_prefix(3);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

} // namespace Engine
