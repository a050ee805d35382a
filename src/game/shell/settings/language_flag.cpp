/*
 * Subscribes to the runtime's language value on waking and looks up each tag it receives in a map
 * of sprites, with the subscription tied to the component.
 */
#include "engine/core/runtime.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Keeps the flag of the current language in an image.
class LanguageFlag final : public Engine::Component {
private:
    void Awake() override
    {
        const auto& language = Engine::Runtime::Get<Engine::Localization>().Language();
        language.Subscribe([this](const std::string& tag) { Show(tag); }).AddTo(*this);
    }

    void Show(const std::string& tag)
    {
        // A tag without an entry leaves the image as it is, so the previous flag stays rather than
        // a blank. The keys must match the language tags exactly, as in "en".
        if (const auto flag = _flags.find(tag); flag != _flags.end()) {
            _image->SetSprite(flag->second);
        }
    }

    Ref<Engine::Image> _image;
    std::map<std::string, Engine::Sprite> _flags;

    ENGINE_FIELDS(LanguageFlag, (), _image, _flags)
};
ENGINE_REGISTER_COMPONENT(LanguageFlag);

} // namespace
} // namespace Quorbel::Rerudar
