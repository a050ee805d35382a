#pragma once

namespace Engine {

/// A component with a whole number that an animation's `number` keys set, such as the mouth shape to show.
class IAnimatedNumber {
public:
    virtual ~IAnimatedNumber() = default;

    virtual int Number() const = 0;
    virtual void SetNumber(int number) = 0;
};

} // namespace Engine
