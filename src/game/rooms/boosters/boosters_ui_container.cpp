/*
 * Shows running boosters in a fixed set of slots and fills each by its timer's progress. A slot is
 * taken by `Show` and freed when `SetProgress` hides it, so the active flag of its object is the
 * only record of use.
 */
#include "game/rooms/boosters/boosters_ui_container.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"
#include "game/economy/balance/booster_settings.hpp"
#include "game/economy/bus_service.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(BoostrView);
ENGINE_REGISTER_COMPONENT(BoostersUIContainer);

void BoostrView::Show(const BoosterData& booster)
{
    _key = booster.TimerKey();
    _boosterIMG->SetSprite(booster.Icon.Load());
    Object().SetActive(true);
}

void BoostrView::SetProgress(float progress)
{
    _filledImage->SetFillAmount(progress);
    Object().SetActive(progress <= 1.0F);
}

bool BoostrView::IsActive() const
{
    return Object().IsActiveSelf();
}

void BoostersUIContainer::AddBoosterView(const BoosterData& data)
{
    const Ref<BoostrView> view = SlotFor(data.TimerKey());
    if (const auto timer = _busService->GetTimerData(data.TimerKey()); view && timer) {
        view->Show(data);
        view->SetProgress(timer->Progress());
    }
}

void BoostersUIContainer::UpdateBoostersViews()
{
    for (const auto& view : _views) {
        // A hidden slot keeps its old key. Without the active check, buying that booster again
        // could wake this slot beside the one newly given to it.
        if (const auto timer = _busService->GetTimerData(view->Key()); timer && view->IsActive()) {
            view->SetProgress(timer->Progress());
        }
    }
}

Ref<BoostrView> BoostersUIContainer::SlotFor(const std::string& key) const
{
    // Looks for the booster's own slot before a free one, so a repeated call cannot fill two
    // slots.
    auto slot = std::ranges::find_if(_views, [&](const auto& view) { return view->IsActive() && view->Key() == key; });
    if (slot == _views.end()) {
        slot = std::ranges::find_if(_views, [](const auto& view) { return !view->IsActive(); });
    }
    return slot == _views.end() ? nullptr : *slot;
}

} // namespace Quorbel::Rerudar
