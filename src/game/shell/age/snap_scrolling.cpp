/*
 * Builds the wheel and keeps two lists with a common index, the entries and the heights at which
 * the content selects them. Each FixedUpdate picks the nearest entry and, unless the player is
 * dragging or wheeling, glides to it once the content is slow. A drag turns inertia on, and
 * slowing down or reaching an end turns it off.
 */
#include "game/shell/age/snap_scrolling.hpp"

#include "engine/core/time/frame_loop.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Quorbel::AgeNeutralScreen {

ENGINE_REGISTER_COMPONENT(AgeOption);
ENGINE_REGISTER_COMPONENT(SnapScrolling);

void AgeOption::SetAge(int age)
{
    _age = age;
    _ageText->SetText(std::to_string(age));
}

void SnapScrolling::Start()
{
    // The entry without an age takes index 0, which is also the initial _selectedIndex, so resting
    // on it reports no change.
    _ageOptions = {AddEntry(_firstElementTemplate, 0)};
    _panelPositions = {0};
    // The entries stand one age entry's height and a space apart.
    std::optional<float> pitch;
    float y = 0;
    for (int age = _count; age >= 1; --age) {
        const Ref<AgeOption> entry = AddEntry(_defaultElementTemplate, 0);
        // The first age entry fixes the pitch for the rest. At 40 high with a space of 5, the
        // entries stand at 45, 90 and 135, and the content selects them at -45, -90 and -135.
        pitch = pitch.value_or(entry->Transform().Size().y + static_cast<float>(_spaceSize));
        y += *pitch;
        entry->Transform().SetPosition({entry->Transform().Position().x, y});
        entry->SetAge(age);
        _ageOptions.push_back(entry);
        _panelPositions.push_back(-y);
    }
    // It joins neither list, so it can be seen but not selected.
    AddEntry(_lastElementTemplate, y + pitch.value_or(0));
    Transform().SetLength(1, y + _ageOptions.front()->Transform().Size().y);
    _scrollRect->OnDraggingChanged().Subscribe([this](bool dragging) { Scrolling(dragging); }).AddTo(*this);
}

void SnapScrolling::FixedUpdate()
{
    const float y = Transform().Position().y;
    SelectNearest(y);
    if (_isScrolling || _scrollRect->IsWheeling()) {
        return;
    }
    // The heights fall from 0, so the front is the largest and the back the smallest.
    const bool isAtAnEnd = y >= _panelPositions.front() || y <= _panelPositions.back();
    const bool isSlow = std::abs(_scrollRect->Velocity().y) <= _scrollVelocityThreshold;
    if (isAtAnEnd || isSlow) {
        _scrollRect->SetInertia(false);
    }
    if (isSlow) {
        Glide(y);
    }
}

Ref<AgeOption> SnapScrolling::AddEntry(const Engine::Prefab& entryTemplate, float y)
{
    const Ref<Engine::SceneObject> entry = Engine::Instantiate(entryTemplate, Object());
    entry->Transform().SetPosition({entry->Transform().Position().x, y});
    return entry->GetComponent<AgeOption>();
}

void SnapScrolling::Scrolling(bool value)
{
    _isScrolling = value;
    if (value) {
        _scrollRect->SetInertia(true);
    }
}

void SnapScrolling::SelectNearest(float y)
{
    // With heights 0, -45 and -90, a content at -70 is 70, 25 and 20 away, so index 2 wins. On a
    // tie the earlier entry does.
    const auto nearest = std::ranges::min_element(_panelPositions, {}, [y](float at) { return std::abs(at - y); });
    const auto index = static_cast<std::size_t>(nearest - _panelPositions.begin());
    // The new index is stored before the event goes out, as GetCurrentElement reads it.
    if (std::exchange(_selectedIndex, index) != index) {
        _onAgeOptionChanged.Emit(GetCurrentElement());
    }
}

void SnapScrolling::Glide(float y)
{
    const auto step = static_cast<float>(Seconds(Engine::FrameLoop::FixedStep).count());
    // A speed of 3 and a step of 0.02 s give 0.06, which the smoothing curve below turns into
    // about 1% of the remaining way per step. The clamp keeps a high speed from overshooting.
    const float t = std::clamp(_snapSpeed * step, 0.0F, 1.0F);
    Transform().SetPosition({0, std::lerp(y, _panelPositions[_selectedIndex], t * t * (3 - 2 * t))});
}

} // namespace Quorbel::AgeNeutralScreen
