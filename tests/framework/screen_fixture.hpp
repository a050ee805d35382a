#pragma once

#include "framework/popups/base_popup.hpp"
#include "framework/popups/popup_screen_provider.hpp"
#include "support/ui_test.hpp"

namespace Testing {

/// A service of the root scope. Screens write into it what happens to them, and ask it how to behave.
struct Journal {
    std::vector<std::string> lines;

    /// What a screen does when it gets to a line such as "A show", before its base class does.
    std::map<std::string, std::function<Task<>()>> hooks;

    Task<> Note(const std::string& line);
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

/// A service of the scope of screen B's own scene, which its screen is given.
struct Ledger final : std::enable_shared_from_this<Ledger> {};

/// A popup, and so also a screen, that reports its steps under the name of its object.
class ProbeScreen : public Quorbel::Rerudar::ABasePopup {
public:
    void Construct(Ref<Journal> journal) { _journal = std::move(journal); }

    /// What the screen's own scope holds, if it has an installer.
    std::weak_ptr<Ledger> ledger;

    Task<> InitializeAsync() override;
    Task<> Show() override;
    Task<> Hide() override;

protected:
    using ABasePopup::ABasePopup;

private:
    void OnDestroy() override { Note("destroyed").Forget(); }
    Task<> Note(std::string_view step);

    Ref<Journal> _journal;

    ENGINE_FIELDS(ProbeScreen, (Quorbel::Rerudar::ABasePopup))
};

class IScreenA : public virtual Quorbel::Rerudar::IPopup {};
class IScreenB : public virtual Quorbel::Rerudar::IPopup {};
class IScreenC : public virtual Quorbel::Rerudar::IPopup {};

/// A root scope with a journal, and a provider of the screens A, B and C. Each of those has a scene
/// with a scope, a panel that fades for 0.3 s and a button that fills it.
class ScreenTest : public UiTest {
protected:
    using Provider = Game::View::Services::PopupService::PopupScreenProvider;
    using Lines = std::vector<std::string>;

    void SetUp() override;

    /// The `objects` of a screen's scene.
    static std::string ScreenObjects(std::string_view name, std::string_view animation = "FadeUIAnimation");

    /// Makes the screen throw when it gets to this line, once.
    void FailAt(const std::string& line);

    /// The names of the loaded screens; a star marks one that is on screen.
    static std::string Screens();

    /// Long enough for everything under way to end.
    void Settle() { RunFor(2s); }

    Ref<Journal> _journal;
    std::shared_ptr<Provider> _provider = std::make_shared<Provider>();
};

} // namespace Testing
