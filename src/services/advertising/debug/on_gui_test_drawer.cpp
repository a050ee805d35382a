/*
 * Changes the flag and the box together in one setter, so a coroutine waiting on the flag resumes
 * once the box has been closed.
 */
#include "services/advertising/debug/on_gui_test_drawer.hpp"

#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(OnGuiTestDrawer);

Task<> OnGuiTestDrawer::CustomAwaiter()
{
    co_await WaitUntil([this] { return !_showDebug; }, Lifetime());
}

void OnGuiTestDrawer::Awake()
{
    // Brings the box in line with the serialized flag.
    SetShowDebug(_showDebug);
    _closeButton->OnClick().Subscribe([this] { SetShowDebug(false); }).AddTo(*this);
}

void OnGuiTestDrawer::SetShowDebug(bool shown)
{
    _showDebug = shown;
    _box->SetActive(shown);
}

} // namespace Quorbel::Rerudar
