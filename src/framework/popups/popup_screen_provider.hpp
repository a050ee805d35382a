/*
 * Gives popups a screen provider type of their own, which PopupService asks for, with an
 * addressable-scene implementation that adds no members.
 */
#pragma once

#include "framework/ui_scenes/ui_screen.hpp"
#include "framework/zarnoc/addressable_scene_resource_provider.hpp"

namespace Game::View::Services::PopupService {

class IPopupScreenProvider : public virtual Zarnoc::ITypedResourceProvider<UiScenes::IUiScreen> {};

class PopupScreenProvider final : public Zarnoc::AddressableSceneResourceProvider<UiScenes::IUiScreen>,
                                  public IPopupScreenProvider {};

} // namespace Game::View::Services::PopupService
