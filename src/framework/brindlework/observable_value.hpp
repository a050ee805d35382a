#pragma once

#include "engine/core/listener_list.hpp"
#include "engine/core/type_name.hpp"
#include "engine/core/unhandled.hpp"
#include "engine/serialization/fields.hpp"
#include "framework/prelude.hpp"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Brindlework {

/// A value that remembers what it started with and tells its listeners of every assignment, also of one that does not
/// change it. Once blocked, it refuses assignments for good.
template <class T>
class ObservableValue final {
public:
    using Listener = std::function<void(const T&)>;

    ObservableValue() = default;
    explicit ObservableValue(T startValue) : _startValue(startValue), _value(std::move(startValue)) {}

    /// Listeners are called in the order they were added; the subscription removes one.
    Subscription OnChanged(Listener listener) { return _onChanged.Add(std::move(listener)); }

    const T& Value() const { return _value; }

    /// Every listener hears of the stored value. What the first failing listener throws reaches the caller once all
    /// have been told, with the value stored by then; what later ones throw is reported as unhandled.
    void SetValue(T value)
    {
        if (!_canBeModified) {
            throw std::logic_error(
                fmt::format("Value cannot be modified. Current: {}, new: {}", TextOf(_value), TextOf(value)));
        }
        _value = std::move(value);
        // A listener may assign again; those after it still hear of this assignment.
        const T stored = _value;
        std::exception_ptr failure;
        _onChanged.ForEach([&](Listener& listener) {
            try {
                listener(stored);
            } catch (...) {
                if (failure) {
                    Engine::ReportUnhandled(std::current_exception());
                } else {
                    failure = std::current_exception();
                }
            }
        });
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

    /// Nothing unlocks the value again.
    ObservableValue& BlockModifications() &
    {
        _canBeModified = false;
        return *this;
    }

    ObservableValue BlockModifications() &&
    {
        _canBeModified = false;
        return std::move(*this);
    }

    bool CanBeModified() const { return _canBeModified; }

    /// An assignment of the start value, checked and told like any other.
    void ResetValue() { SetValue(_startValue); }

    /// Drops every listener and quietly restores the start value, even when blocked; the block stays. Called from a
    /// listener, it also keeps the listeners after that one from hearing of the assignment under way.
    void Reset()
    {
        _onChanged.Clear();
        _value = _startValue;
    }

private:
    static std::string TextOf(const T& value)
    {
        if constexpr (Engine::NamedEnum<T>) {
            const std::string_view name = Engine::EnumName(value);
            return name.empty() ? std::to_string(static_cast<std::underlying_type_t<T>>(value)) : std::string(name);
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", value);
        } else {
            return Engine::TypeName<T>();
        }
    }

    Engine::ListenerList<Listener> _onChanged;
    T _startValue{};
    T _value = _startValue;
    bool _canBeModified = true;
};

} // namespace Brindlework
