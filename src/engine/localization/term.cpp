/*
 * Ties a term's key to the localization module, both to translate it and to check it on loading.
 */
#include "engine/localization/term.hpp"

#include "engine/core/runtime.hpp"
#include "engine/localization/localization.hpp"
#include "engine/serialization/node.hpp"

namespace Engine {

std::string Term::TranslateWith(std::span<const std::string> arguments) const
{
    return _key.empty() ? std::string() : Runtime::Get<Localization>().Translate(_key, arguments);
}

void Term::ReadFrom(const Node& node, const ContentContext&)
{
    _key = node.IsNull() ? std::string() : node.Text();
    // A null node or an empty text is accepted as no term.
    if (!_key.empty() && !Runtime::Get<Localization>().HasTerm(_key)) {
        node.Fail(fmt::format("there is no term '{}'", _key));
    }
}

} // namespace Engine
