#pragma once

#include "engine/di/container_builder.hpp"
#include "framework/prelude.hpp"

#include <vector>

namespace Zarnoc {

/// An asset that registers a feature's services with the scope that lists it. It only registers, and starts nothing.
class AScriptableInstaller : public Engine::AAsset {
public:
    virtual void Install(Engine::ContainerBuilder& builder) = 0;
};

using Installers = std::vector<Asset<AScriptableInstaller>>;

void InstallAll(const Installers& installers, Engine::ContainerBuilder& builder);

/// Throws at an entry that names no installer.
void RequireEvery(const Installers& installers);

/// Several installers that are listed as one.
class CombinedScriptableInstaller final : public AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override;

private:
    void Validate() override { RequireEvery(_installers); }

    Installers _installers;

    ENGINE_FIELDS(CombinedScriptableInstaller, (), _installers)
};

} // namespace Zarnoc
