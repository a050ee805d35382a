/*
 * Checks that the content check reports each kind of mistake with its file and line. The tests
 * start from a small set of content without faults, spoil one file or add some code, restart the
 * engine and compare the exact faults. A component and an asset type made up here give the check
 * fields of many kinds to look into.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "engine/assets/asset_type.hpp"
#include "engine/assets/text_asset.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/localization/term.hpp"
#include "engine/scene/component_type.hpp"
#include "platform/environment.hpp"
#include "platform/sdl/sdl_glyph_rasteriser.hpp"
#include "support/engine_test.hpp"

#include <filesystem>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Has a field for each kind of reference that the cases below break: a term, a sprite, an object,
// a prefab, a scene and a typed asset. The plain text is there for the check of glyphs.
struct CheckedSign final : Engine::Component {
    Engine::Term caption;
    Engine::Sprite icon;
    OptionalRef<Engine::SceneObject> target;
    Engine::Prefab copy;
    Engine::SceneReference next;
    Engine::AssetReference<Engine::TextAsset> story;
    std::string text;
    ENGINE_FIELDS(CheckedSign, (), caption, icon, target, copy, next, story, text)
};
ENGINE_REGISTER_COMPONENT(CheckedSign);

struct CheckedPrice final : Engine::AAsset {
    int coins = 0;
    ENGINE_FIELDS(CheckedPrice, (), coins)
};
ENGINE_REGISTER_ASSET(CheckedPrice);

/// A little sound content, with the game's real fonts.
class ContentCheckTest : public EngineTest {
protected:
    void Configure(Engine::Ports& ports, Engine::ApplicationSettings& settings) override
    {
        // With an error code the call does not throw, so a link left by an earlier start is no
        // failure.
        std::error_code linkedAlready;
        std::filesystem::create_symlink(Platform::ContentFolder() + "/fonts", settings.contentFolders[0] + "/fonts",
                                        linkedAlready);
        ports.glyphs = std::make_shared<Platform::SdlGlyphRasteriser>();
    }

    // Every term has all five languages and the same {0}, and each reference leads somewhere.
    // `locale/b` is written empty so that a term left there by an earlier case disappears.
    void WriteSoundContent()
    {
        WriteContent("catalog", "labels: {prices: [config/price]}");
        WriteContent("config/price", "{type: CheckedPrice, coins: 5}");
        WriteContent("locale/a", "Hello: {en: 'Hi {0}', ru: 'Привет {0}', kk: 'Сәлем {0}', uk: 'Їж {0}', es: '¡{0}!'}");
        WriteContent("locale/b", "");
        WriteContent("prefabs/sign", "{name: Sign, CheckedSign: {caption: Hello}}");
        WriteContent("scenes/yard", "objects: [{name: A, CheckedSign: {target: A, copy: prefabs/sign}}]");
    }
};

TEST_F(ContentCheckTest, NamesTheFileAndLineOfEachKindOfFault)
{
    WriteSoundContent();
    Restart();
    // If the unspoilt content had a fault of its own, the exact lists below would mean nothing.
    ASSERT_THAT(ContentCheck::FindFaults(), testing::IsEmpty());

    const std::string sign = "objects:\n  - name: A\n    CheckedSign:\n      text: Fine\n      ";
    const std::string term = "Bye:\n  en: Bye\n  ru: Пока\n  uk: Бувай\n  es: Adiós\n  ";
    const struct {
        std::string address, yaml, fault;
    } cases[] = {
        {"scenes/yard", sign + "captoin: Hello", "5: unknown field 'captoin'"},
        {"scenes/yard", sign + "target: Nobody", "5: there is no object 'Nobody'"},
        {"scenes/yard", sign + "copy: prefabs/gone", "5: there is no content at 'prefabs/gone'"},
        {"scenes/yard", sign + "copy: scenes/yard", "5: 'scenes/yard' is not a prefab"},
        {"scenes/yard", sign + "next: prefabs/sign", "5: 'prefabs/sign' is not a scene"},
        {"scenes/yard", sign + "story: config/price", "5: 'config/price' is not a "},
        {"scenes/yard", sign + "icon: ui/gone", "5: there is no sprite 'ui/gone'"},
        {"scenes/yard", sign + "caption: Helo", "5: there is no term 'Helo'"},
        {"scenes/yard", sign + "caption: [", "5: "},
        {"prefabs/sign", "name: Sign\nCheckedSign: {text: ☃}", "2: the font has no glyph for U+2603"},
        {"config/price", "type: CheckedPrice\ncoin: 5", "2: unknown field 'coin'"},
        {"config/price", "coins: 5", "1: 'type' is missing"},
        {"catalog", "labels:\n  prices: [config/gone]", "2: there is no content at 'config/gone'"},
        {"locale/b", term, "1: the term 'Bye' has no 'kk' translation"},
        {"locale/b", term + "kk: Сау 字", "6: the font has no glyph for U+5B57"},
        {"locale/b", term + "kk: Сау <sprite index=9>", "6: there is no text sprite 9"},
        {"locale/b", term + "kk: Сау {0}", "6: only some of this term's translations have {0}"},
        {"locale/b", "\nHello: {en: a, ru: a, kk: a, uk: a, es: a}", "2: the term 'Hello' is also in locale/a.yaml"},
    };
    for (const auto& [address, yaml, fault] : cases) {
        // Undoes the previous case first; the spoilt file must come after it, and the restart
        // last.
        WriteSoundContent();
        WriteContent(address, yaml);
        Restart();
        // Exactly one fault may come out, so a mistake must not set off others. Only its start is
        // compared, which lets a case leave out the parser's own words.
        EXPECT_THAT(ContentCheck::FindFaults(), ElementsAre(StartsWith(address + ".yaml:" + fault))) << yaml;
    }
}

TEST_F(ContentCheckTest, FindsAMissingTermThatOnlyCodeNames)
{
    WriteSoundContent();
    Restart();
    const TemporaryFolder code;
    // Covers a term built in a call, with and without a namespace, and one declared as a named
    // constant. `Hello` exists and is passed over; the other two are reported with paths relative
    // to the given folder.
    code.Write("game/sign.cpp", R"(Show(Term("Hello"), Engine::Term("Helo"));
                                   const Term Farewell{"Bye"};)");
    EXPECT_THAT(ContentCheck::FindFaults(code.Path()),
                ElementsAre("game/sign.cpp:1: there is no term 'Helo'", "game/sign.cpp:2: there is no term 'Bye'"));
}

TEST_F(ContentCheckTest, ARuleSeesEveryAssetAndComponentAndItsFaultsGetTheirFile)
{
    WriteSoundContent();
    Restart();
    ContentCheck::Inspection inspection;
    // A rule reports by throwing, and the inspection adds the file and line. The sign is reported
    // for the scene only, although `prefabs/sign` holds one too.
    inspection.ForEachAsset<CheckedPrice>([](CheckedPrice&) { throw std::runtime_error("too dear"); });
    inspection.ForEachComponent<CheckedSign>([](CheckedSign&) { throw std::runtime_error("crooked"); });
    EXPECT_THAT(inspection.Faults(), ElementsAre("config/price.yaml:1: too dear", "scenes/yard.yaml:1: crooked"));
}

} // namespace
} // namespace Testing
