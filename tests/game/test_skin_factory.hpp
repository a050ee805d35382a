/*
 * Gives tests a skin factory whose database appears only when MakeReady is called. Before that,
 * Initialize waits on the ready signal, spawning gives null and Prepare returns false; afterwards
 * they share the one database that MakeReady built. The counters let a test check how often the
 * factory was initialised and how many skins it made.
 */
#pragma once

#include "engine/assets/content.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/customization/skin_factory.hpp"
#include "framework/customization/spine_skin_controller.hpp"

#include <string>
#include <vector>

namespace Testing {

/// A wardrobe of a few items that is ready only when the test says so. Its characters are copies of one prefab, put
/// on the root of the scene loaded last.
class TestSkinFactory : public Quorbel::Customization::ISkinFactory {
public:
    using SkinItemDatabase = Quorbel::Customization::SkinItemDatabase;
    using SpineSkinController = Quorbel::Customization::SpineSkinController;

    TestSkinFactory(std::vector<std::string> items, std::string character)
        : _items(std::move(items)), _character(std::move(character))
    {}

    Task<> Initialize() override
    {
        ++initializations;
        // A call made after MakeReady must not wait, since the signal has already gone out and
        // might not come again.
        if (!database) {
            co_await ready.AsObservable().Next();
        }
    }

    std::shared_ptr<SkinItemDatabase> Database() const override { return database; }
    Ref<SpineSkinController> SpawnSkin() override { return Spawn(); }
    Ref<SpineSkinController> SpawnUISkin() override { return Spawn(); }
    bool Prepare(SpineSkinController& skin) override
    {
        if (database) {
            skin.Setup(database, {});
        }
        return database != nullptr;
    }

    void MakeReady()
    {
        std::vector<Asset<Quorbel::Customization::ASpineSkinItem>> items;
        for (const std::string& item : _items) {
            items.push_back(Engine::Runtime::Get<Engine::Content>().Load<Quorbel::Customization::ASpineSkinItem>(item));
        }
        // Set before the signal, so whatever wakes on it already finds a database.
        database = std::make_shared<SkinItemDatabase>(std::move(items));
        ready.Emit();
    }

    std::shared_ptr<SkinItemDatabase> database;
    Subject<> ready;
    int initializations = 0;
    int spawned = 0;

private:
    Ref<SpineSkinController> Spawn()
    {
        // A spawn refused here is not counted in spawned.
        if (!database) {
            return nullptr;
        }
        ++spawned;
        // Needs a loaded scene with at least one root object.
        Engine::SceneObject& stage = *Engine::Runtime::Get<Engine::SceneManager>().Scenes().back()->roots.front();
        auto skin = Engine::Instantiate(Engine::Prefab(_character), stage)->GetComponent<SpineSkinController>();
        skin->Setup(database, {});
        return skin;
    }

    std::vector<std::string> _items;
    std::string _character;
};

} // namespace Testing
