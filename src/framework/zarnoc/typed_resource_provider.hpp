#pragma once

#include "framework/brindlework/typed_request.hpp"

#include <typeindex>

namespace Zarnoc {

/// Loads and releases the resources of one family, each named by an interface of its own. Interfaces that extend this
/// one inherit it virtually.
template <class T>
class ITypedResourceProvider {
public:
    virtual ~ITypedResourceProvider() = default;

    /// Loads the resource unless it is loaded.
    virtual Task<Ref<T>> GetResource(std::type_index type) = 0;
    virtual Task<> ReturnResource(std::type_index type) = 0;

    /// Runs on a freshly loaded resource before `GetResource` ends.
    virtual void SetOnLoadAction(Brindlework::AsyncAction<T> onLoad) = 0;

    /// Runs before a resource is unloaded.
    virtual void SetOnUnloadAction(Brindlework::AsyncAction<T> onUnload) = 0;
};

} // namespace Zarnoc
