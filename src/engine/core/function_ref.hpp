#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// A callable lent for the length of one call. It never allocates, and must not be stored.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> final {
public:
    template <std::invocable<Args...> Callable>
        requires(!std::same_as<Callable, FunctionRef>)
    FunctionRef(const Callable& callable)
        : _callable(std::addressof(callable)), _invoke([](const void* target, Args... args) {
              return static_cast<Result>((*static_cast<const Callable*>(target))(std::forward<Args>(args)...));
          })
    {}

    Result operator()(Args... args) const { return _invoke(_callable, std::forward<Args>(args)...); }

private:
    const void* _callable;
    Result (*_invoke)(const void*, Args...);
};

} // namespace Engine
