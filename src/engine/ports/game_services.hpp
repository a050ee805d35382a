#pragma once

#include "engine/async/task.hpp"
#include "engine/core/subscription.hpp"
#include "engine/serialization/fields.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class AuthStatus { NotAvailable, Authenticating, Authenticated };
ENGINE_ENUM(AuthStatus, NotAvailable, Authenticating, Authenticated)

struct AuthStatusChange {
    AuthStatus status = AuthStatus::NotAvailable;
    /// The local player's display name.
    std::optional<std::string> player;
    std::optional<std::string> error;
};

/// The player's account with the platform, and the cloud storage that comes with it. An answer arrives in a later
/// frame, never inside the call that asked for it, and may not arrive at all: whoever depends on one sets a time limit.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;

    /// Is answered by one status change, whether it succeeds or not.
    virtual void RequestSignIn() = 0;
    virtual Subscription OnAuthStatusChange(std::function<void(const AuthStatusChange&)> listener) = 0;

    /// Brings the device's view of the cloud up to date. False when signed out, or when the cloud cannot be reached.
    virtual Task<bool> Synchronise() = 0;

    /// Throws when the storage cannot be read, which is not the same as holding nothing.
    virtual std::optional<std::string> ReadCloud(std::string_view key) const = 0;
    virtual void WriteCloud(std::string_view key, std::string text) = 0;
};

} // namespace Engine
