#pragma once

#include "support/engine_test.hpp"

namespace Testing {

/// An engine with an event system and scripted fingers. Points are in canvas units; each gesture runs its frames.
class UiTest : public EngineTest {
protected:
    using Vec2 = Engine::Vec2;

    void SetUp() override;

    void Down(Vec2 point, int finger = 0) { Send(Engine::PointerPhase::Down, point, finger); }
    void Move(Vec2 point, int finger = 0) { Send(Engine::PointerPhase::Move, point, finger); }
    void Up(Vec2 point, int finger = 0) { Send(Engine::PointerPhase::Up, point, finger); }
    void Tap(Vec2 point);

    /// Presses and moves evenly for some frames. The finger stays down.
    void Drag(Vec2 from, Vec2 to, int frames);

    /// An object of the loaded scenes; throws when none has that name.
    static Engine::SceneObject& Object(std::string_view name);
    static Engine::Rect BoundsOf(std::string_view name) { return Object(name).Transform().WorldBounds(); }

    template <class T>
    static T& Get(std::string_view name)
    {
        return *Object(name).GetComponent<T>();
    }

private:
    void Send(Engine::PointerPhase phase, Vec2 point, int finger);
};

} // namespace Testing

namespace Engine {

void PrintTo(const Rect& rect, std::ostream* out);

} // namespace Engine
