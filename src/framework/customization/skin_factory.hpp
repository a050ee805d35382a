#pragma once

#include "framework/customization/skin_database.hpp"
#include "framework/customization/spine_skin_controller.hpp"
#include "framework/prelude.hpp"

#include <map>
#include <memory>
#include <string>

namespace Quorbel::Customization {

using SkinItemDatabase = SkinDatabase<ASpineSkinItem>;

/// Owns the wardrobe's database and makes dressed characters from it. Until `Initialize` has ended, there is no
/// database and no character.
class ISkinFactory {
public:
    virtual ~ISkinFactory() = default;

    /// Loads what it needs and builds the database. It may be called any number of times.
    virtual Task<> Initialize() = 0;
    virtual std::shared_ptr<SkinItemDatabase> Database() const = 0;
    /// A new character for the game world, wearing the base skins and the first item of every slot; null before the
    /// database is built. It stands at the root of the current scene until its caller places it.
    virtual Ref<SpineSkinController> SpawnSkin() = 0;
    /// The same for the interface's canvas.
    virtual Ref<SpineSkinController> SpawnUISkin() = 0;
    /// Sets up a character that a scene already holds as a spawned one is set up; false before the database is built.
    virtual bool Prepare(SpineSkinController& skin) = 0;
};

/// Which item a slot wears by default.
class IDefaultSkinService {
public:
    virtual ~IDefaultSkinService() = default;

    /// Empty when no item is named for the slot.
    virtual std::string GetDefaultSkin(const std::string& slot) const = 0;
};

class DefaultSkinService final : public IDefaultSkinService {
public:
    /// Throws when a slot is listed twice.
    explicit DefaultSkinService(Named<"defaultSkinConfig", Asset<DefaultSkinConfig>> config);

    std::string GetDefaultSkin(const std::string& slot) const override;

private:
    std::map<std::string, std::string> _defaults;
};

} // namespace Quorbel::Customization
