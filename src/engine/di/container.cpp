/*
 * Resolves services by type and makes each on its first request. A lookup tries this container's
 * registrations, then its ancestors'; creating a service may resolve others by the same path. The
 * registrations being created expose cycles, the shared chain names the services in errors, and
 * the list of created ones sets the order of destruction.
 */
#include "engine/di/container.hpp"

#include "engine/core/subscription.hpp"
#include "engine/core/type_name.hpp"

#include <algorithm>

namespace Engine {

Container::Container(std::vector<std::unique_ptr<Registration>> registrations, Ref<Container> parent)
    : _registrations(std::move(registrations)),
      _parent(std::move(parent)),
      _chain(_parent ? _parent->_chain : std::make_shared<Chain>())
{}

Container::~Container()
{
    // The container's own life ends first, so its tokens expire before the services go. A
    // registration joins the created list after its creator returns, hence after the dependencies
    // made for it, so going from the back destroys dependents first.
    _life.reset();
    for (; !_created.empty(); _created.pop_back()) {
        _created.back()->instance = {};
    }
}

void Container::Fail(const std::string& problem) const
{
    std::string chain;
    for (const std::type_index type : *_chain) {
        chain += (chain.empty() ? ": " : " -> ") + TypeName(type);
    }
    throw ResolutionError(problem + chain);
}

Container::Found Container::Find(std::type_index type)
{
    if (type == typeid(Container)) {
        return {this, _life};
    }
    // Searched backwards, so that the latest registration of a type wins.
    for (auto registration = _registrations.rbegin(); registration != _registrations.rend(); ++registration) {
        if ((*registration)->interfaces.contains(type)) {
            return Instantiate(**registration, type);
        }
    }
    return _parent ? _parent->Find(type) : Found{};
}

std::vector<Container::Found> Container::FindAll(std::type_index type, Reach reach)
{
    std::vector<Found> all;
    if (_parent && reach == Reach::WithAncestors) {
        all = _parent->FindAll(type, reach);
    }
    for (const auto& registration : _registrations) {
        if (!registration->interfaces.contains(type)) {
            continue;
        }
        if (Found found = Instantiate(*registration, type); found.object) {
            all.push_back(std::move(found));
        }
    }
    return all;
}

Container::Found Container::Instantiate(Registration& registration, std::type_index as)
{
    Registration::Instance& instance = registration.instance;
    if (!instance.object) {
        // Linked before the check, so that a cycle is named in full: "Circular dependency: A -> B
        // -> A".
        const auto link = OnBehalfOf(registration.type);
        if (std::ranges::find(_creating, &registration) != _creating.end()) {
            Fail("Circular dependency");
        }
        _creating.push_back(&registration);
        const Subscription doneCreating([this] { _creating.pop_back(); });
        instance = registration.create(*this, registration.arguments);
        if (instance.object) {
            _created.push_back(&registration);
        }
    }
    // An object that lives elsewhere may have died. It then counts as absent and is not made
    // again.
    if (instance.life.expired()) {
        return {};
    }
    // The upcast may shift the address, so the raw object pointer cannot serve for every
    // interface.
    return {registration.interfaces.at(as)(instance.object), instance.life};
}

void Container::ThrowMissing(std::type_index type)
{
    const auto link = OnBehalfOf(type);
    Fail("Missing dependency");
}

} // namespace Engine
