/*
 * Builds the world the screen tests run in: a root scope holding the journal, and three screen
 * scenes written as text and registered with the provider. A screen notes each of its steps in the
 * journal before its base class carries it out, and a hook stored under that line can delay the
 * step or make it fail.
 */
#include "framework/screen_fixture.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/scene/component_type.hpp"
#include "framework/zarnoc/scene_installer.hpp"

namespace Testing {
namespace {

using Quorbel::Rerudar::PopupType;

template <class Interface, PopupType Type>
class Probe final : public ProbeScreen, public Interface {
public:
    Probe() : ProbeScreen(Type) {}

    ENGINE_FIELDS(Probe, (ProbeScreen))
};

using ScreenA = Probe<IScreenA, PopupType::SETTING>;

/// Screen B's scene has an installer of its own, whose service it is given.
class ScreenB final : public ProbeScreen, public IScreenB {
public:
    ScreenB() : ProbeScreen(PopupType::RATE_US) {}

    void Construct(Ref<Journal> journal, Ref<Ledger> ledger)
    {
        // This Construct hides the base one, which therefore has to be called by hand to store the
        // journal. Only a weak pointer to the ledger is kept, so a test can see it die with B's
        // scope.
        ProbeScreen::Construct(std::move(journal));
        this->ledger = ledger->weak_from_this();
    }

    ENGINE_FIELDS(ScreenB, (ProbeScreen))
};

using ScreenC = Probe<IScreenC, PopupType::BANK>;

struct JournalInstaller final : Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override { builder.Register<Journal>(); }
};

struct LedgerInstaller final : Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override { builder.Register<Ledger>(); }
};

ENGINE_REGISTER_COMPONENT(ScreenA);
ENGINE_REGISTER_COMPONENT(ScreenB);
ENGINE_REGISTER_COMPONENT(ScreenC);
ENGINE_REGISTER_ASSET(JournalInstaller);
ENGINE_REGISTER_ASSET(LedgerInstaller);

} // namespace

Task<> Journal::Note(const std::string& line)
{
    lines.push_back(line);
    // Taking the hook out of the map makes it serve once. It is destroyed when this returns,
    // perhaps before its task ends, so a hook should be a plain function that returns a task, not
    // a coroutine that reads its captures later.
    const auto hook = hooks.extract(line);
    return hook ? hook.mapped()() : CompletedTask();
}

Task<> ProbeScreen::InitializeAsync()
{
    co_await Note("init");
    co_await ABasePopup::InitializeAsync();
}

Task<> ProbeScreen::Show()
{
    co_await Note("show");
    co_await ABasePopup::Show();
}

Task<> ProbeScreen::Hide()
{
    co_await Note("hide");
    co_await ABasePopup::Hide();
}

Task<> ProbeScreen::Note(std::string_view step)
{
    return _journal->Note(fmt::format("{} {}", Object().Name(), step));
}

void ScreenTest::SetUp()
{
    UiTest::SetUp();
    WriteContent("config/journal", "type: JournalInstaller");
    WriteContent("config/ledger", "type: LedgerInstaller");
    // This scope must load before those of the screens: it becomes their parent, through which
    // they are given the journal.
    LoadScene("[{name: Root, SceneInstaller: {_mainInstallers: [config/journal]}}]");
    _journal = Find<Zarnoc::SceneInstaller>()->GetContainer().Resolve<Journal>();

    for (const std::string name : {"A", "B", "C"}) {
        WriteContent("scenes/" + name, "objects: " + ScreenObjects(name));
    }
    _provider->RegisterScene<IScreenA>(Engine::SceneReference("scenes/A"));
    _provider->RegisterScene<IScreenB>(Engine::SceneReference("scenes/B"));
    _provider->RegisterScene<IScreenC>(Engine::SceneReference("scenes/C"));
}

std::string ScreenTest::ScreenObjects(std::string_view name, std::string_view animation)
{
    // Doubled braces come out as single ones. Only B gets an installer; for A and C the list
    // becomes []. The text starts with a newline, so two results can be joined under one "objects"
    // key.
    return fmt::format(R"(
  - name: {0}
    UISceneInstaller: {{_uiScreen: ., _mainInstallers: [{2}]}}
    Canvas: {{}}
    Screen{0}: {{_animatedUiPanel: .}}
    AnimatedUIPanel:
      _targetCanvas: .
      _panel: Panel
      _parameters:
        type: AnimatedUIPanelParameters
        _backgroundSortOrder: 1
        _foregroundSortOrder: 2
        _animation: {{type: {1}}}
    children:
      - name: Panel
        rect: {{anchor: stretch}}
        children: [{{name: Button, rect: {{anchor: stretch}}, Button: {{}}}}]
)",
                       name, animation, name == "B" ? "config/ledger" : "");
}

void ScreenTest::FailAt(const std::string& line)
{
    // Throws before there is a task, but inside the coroutine that awaits the note, so the error
    // ends up in the task of that step.
    _journal->hooks[line] = [line]() -> Task<> { throw std::runtime_error(line + " failed"); };
}

std::string ScreenTest::Screens()
{
    std::string names;
    for (const auto& screen : Scenes().FindAll<ProbeScreen>()) {
        names += screen->Object().Name() + (screen->OnScreen().Value() ? "*" : "");
    }
    return names;
}

} // namespace Testing
