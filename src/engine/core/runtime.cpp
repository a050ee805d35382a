/*
 * Stores modules by slot number and records the order in which they were adopted. A module is
 * adopted after its constructor has run, so those it fetched while being built come earlier in
 * that order and outlive it.
 */
#include "engine/core/runtime.hpp"

#include "engine/core/type_name.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime()
{
    if (current) {
        throw std::logic_error("An application is already running");
    }
    current = this;
}

Runtime::~Runtime()
{
    while (!_creationOrder.empty()) {
        // The slot is emptied before the module dies at the end of this pass. Its destructor can
        // still reach older modules, and one it creates is picked up by the loop.
        const auto module = std::exchange(_modules[_creationOrder.back()], nullptr);
        _creationOrder.pop_back();
    }
    current = nullptr;
}

std::size_t Runtime::NewSlot()
{
    // Slots are numbered for the whole process, so a type keeps its number when another runtime
    // starts.
    static std::size_t slots = 0;
    return slots++;
}

void* Runtime::Find(std::size_t slot)
{
    return current && slot < current->_modules.size() ? current->_modules[slot].get() : nullptr;
}

void Runtime::Adopt(std::size_t slot, std::shared_ptr<void> module, std::type_index type)
{
    if (!current) {
        throw std::logic_error(TypeName(type) + " is needed, but no application is running");
    }
    if (Find(slot)) {
        throw std::logic_error(TypeName(type) + " is already installed");
    }
    current->_modules.resize(std::max(current->_modules.size(), slot + 1));
    current->_modules[slot] = std::move(module);
    current->_creationOrder.push_back(slot);
}

void Runtime::ThrowMissing(std::type_index type)
{
    throw std::logic_error(TypeName(type) + " is not installed");
}

} // namespace Engine
