#pragma once

#include "framework/prelude.hpp"

#include <functional>

// Screens and other resources are asked for by their own interface, but kept under the type that their family shares.
// These carry a typed call down to a virtual one and its answer back up.
namespace Brindlework {

/// What a caller does to a resource before it is shown. It may be empty.
template <class T>
using Setup = std::function<void(T&)>;

/// Something to do with a resource that may take frames. It may be empty.
template <class T>
using AsyncAction = std::function<Task<>(Ref<T>)>;

/// The result is never empty.
template <class TFamily, class T>
Setup<TFamily> WidenSetup(Setup<T> setup)
{
    return [setup = std::move(setup)](TFamily& resource) {
        if (setup) {
            setup(dynamic_cast<T&>(resource));
        }
    };
}

template <class T, class TFamily>
Task<Ref<T>> NarrowResult(Task<Ref<TFamily>> request)
{
    co_return (co_await request).template As<T>();
}

} // namespace Brindlework
