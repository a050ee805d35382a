#pragma once

#include "engine/scene/scene_object.hpp"

namespace Engine {
struct ComponentType;
}

namespace Playtest {

/// How a script names something on screen:
///
///     RoomScreen                    the object of the first active component of that type, in tree order
///     RoomShopBtn[2]._upgrade       an editor field of the third
///     RoomScreen._roadmapBtn[0]     an element of a list; the first without an index
///     RoomScreen._shop._close       a field of the component that a field refers to
///     RoomScreen._shop/Title        an object below, by its name; `/Title` looks in every scene
///
/// A type or field that does not exist throws, so that a slip of the pen cannot pass for something hidden.
class Target final {
public:
    explicit Target(std::string text);

    const std::string& Text() const { return _text; }

    /// The component or object that is named, if it is there and active.
    Engine::Ref<Engine::SceneEntity> Find() const;

    /// Its object. Throws when `Find` finds nothing.
    Engine::Ref<Engine::SceneObject> Object() const;

private:
    Engine::Ref<Engine::SceneEntity> FindByType() const;

    std::string _text;
    const Engine::ComponentType* _type = nullptr;
    std::size_t _index = 0;
    std::string _fieldPath;
    std::vector<std::string> _objectNames;
};

/// The object itself, or the one that carries the component.
Engine::Ref<Engine::SceneObject> ObjectOf(const Engine::Ref<Engine::SceneEntity>& entity);

/// Calls back for every active object of the loaded scenes, in tree order.
void VisitActiveObjects(Engine::FunctionRef<void(Engine::SceneObject&, int depth)> visit);

/// The names from the scene's root down to the object, for messages.
std::string PathOf(const Engine::SceneObject& object);

} // namespace Playtest
