#pragma once

#include "engine/core/ref.hpp"

#include <memory>

namespace Engine {

/// What scene objects and components have in common: destroyed is not freed. Destruction kills every `Ref` to the
/// entity at once, while its memory stays until the last running coroutine of its own has ended.
class SceneEntity : public std::enable_shared_from_this<SceneEntity> {
public:
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;
    virtual ~SceneEntity() = default;

    bool IsDestroyed() const { return !_life; }
    LifeToken Life() const { return _life; }

protected:
    SceneEntity() = default;

private:
    friend class SceneManager;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

} // namespace Engine
