#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/label.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::AgeNeutralScreen {

/// One entry of the age wheel. Those at its two ends have no age.
class AgeOption final : public Engine::Component {
public:
    /// 0 for none.
    int Age() const { return _age; }
    void SetAge(int age);

private:
    Ref<Engine::Label> _ageText;
    int _age = 0;

    ENGINE_FIELDS(AgeOption, (), _ageText)
};

/// The age wheel, on the content of its scroll view. It starts on an entry with no age, so as to suggest none, and the
/// ages follow from the oldest down. The nearest entry is the selected one, and the wheel glides to it once it is slow.
class SnapScrolling final : public Engine::Component {
public:
    const AgeOption& GetCurrentElement() const { return *_ageOptions.at(_selectedIndex); }
    Observable<const AgeOption&> OnAgeOptionChanged() const { return _onAgeOptionChanged; }

private:
    void Start() override;
    void FixedUpdate() override;

    Ref<AgeOption> AddEntry(const Engine::Prefab& entryTemplate, float y);
    void Scrolling(bool value);
    void SelectNearest(float y);
    void Glide(float y);

    int _count = 99;
    int _spaceSize = 5;
    Engine::Prefab _firstElementTemplate;
    Engine::Prefab _defaultElementTemplate;
    Engine::Prefab _lastElementTemplate;
    float _snapSpeed = 3;
    Ref<Engine::ScrollView> _scrollRect;
    float _scrollVelocityThreshold = 400;

    Subject<const AgeOption&> _onAgeOptionChanged;
    std::size_t _selectedIndex = 0;
    std::vector<Ref<AgeOption>> _ageOptions;
    /// For each entry, the height at which the content stands when that entry is at the selection point.
    std::vector<float> _panelPositions;
    bool _isScrolling = false;

    ENGINE_FIELDS(SnapScrolling, (), _count, _spaceSize, _firstElementTemplate, _defaultElementTemplate,
                  _lastElementTemplate, _snapSpeed, _scrollRect, _scrollVelocityThreshold)
};

} // namespace Quorbel::AgeNeutralScreen
