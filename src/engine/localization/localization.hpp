#pragma once

#include "engine/reactive/reactive_property.hpp"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class IPreferences;
class Node;

/// The module that knows the current language and every term's translations. They are read on first use from the files
/// under `locale/`, where each term lists all its languages together; one that lacks a language is an error.
class Localization final {
public:
    /// The language codes. The first stands in for any other.
    static constexpr std::array<std::string_view, 5> Languages{"en", "ru", "kk", "uk", "es"};

    /// Starts in the language that the player last chose; before any choice, in the system's when it is one of ours.
    Localization(std::shared_ptr<IPreferences> preferences, std::string_view systemLanguage);

    const ReactiveProperty<std::string>& Language() const { return _language; }

    /// Is remembered as the player's choice.
    void SetLanguage(std::string code);
    bool IsLanguageChosen() const;

    /// The current language stays, and the next run follows the system again.
    void ForgetChoice();

    /// What a language calls itself: the term `language_<code>`.
    std::string NativeName(std::string_view code) { return Translate("language_" + std::string(code)); }

    bool HasTerm(std::string_view term) { return Terms().contains(term); }

    /// The term in the current language, with the arguments in place of `{0}`, `{1}` and so on. An unknown term is
    /// logged and stands for itself.
    std::string Translate(std::string_view term, std::span<const std::string> arguments = {});

    /// Each term's entry in its file, which maps language codes to texts.
    using TermTable = std::map<std::string, const Node*, std::less<>>;
    const TermTable& Terms();

private:
    std::shared_ptr<IPreferences> _preferences;
    ReactiveProperty<std::string> _language;
    std::optional<TermTable> _terms;
};

/// Puts the arguments in place of `{0}` to `{9}`. Other braces, and those of a missing argument, stay as they are.
std::string FillArguments(std::string_view text, std::span<const std::string> arguments);

} // namespace Engine
