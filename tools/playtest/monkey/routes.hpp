#pragma once

namespace Engine {
class SceneObject;
}

// All that the monkey knows of the way through the game.
namespace Playtest {

class Driver;

enum class Place { MainMenu, Street, Room };

/// Gets there with fingers alone, from wherever the game is and past whatever is open. Throws at a dead end.
void GoTo(Driver& driver, Place place);

/// Whether pressing it leads one screen back towards the main menu.
bool LeadsBack(const Engine::SceneObject& control);

/// Whether it leads aside, into the wardrobe or the arcade, which a player would go and find.
bool LeadsAside(const Engine::SceneObject& control);
/// Whether it is a control that a player swipes along the street to reach: the fair.
bool LiesFarAlongTheStreet(const Engine::SceneObject& control);

} // namespace Playtest
