#pragma once

#include <functional>
#include <utility>

namespace Engine {

/// Keeps something going (a listener, a timer, a registration) and ends it when disposed or destroyed. It may outlive
/// whatever it came from.
class [[nodiscard]] Subscription final {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
    ~Subscription() { Dispose(); }

    Subscription& operator=(Subscription&& other) noexcept
    {
        const Subscription replaced(std::exchange(_end, std::exchange(other._end, nullptr)));
        return *this;
    }

    void Dispose()
    {
        if (const auto end = std::exchange(_end, nullptr)) {
            end();
        }
    }

    /// Hands the subscription to an owner (a component, a cache) that ends it when its own life ends.
    template <class Owner>
    void AddTo(Owner& owner) &&
    {
        owner.Add(std::move(*this));
    }

    explicit operator bool() const { return _end != nullptr; }

private:
    std::function<void()> _end;
};

} // namespace Engine
