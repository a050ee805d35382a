#pragma once

#include "engine/assets/content_reader.hpp"
#include "engine/serialization/type_registry.hpp"

/// Lets content name an asset class. It goes in the class's source file, inside its namespace.
#define ENGINE_REGISTER_ASSET(Type)                                                                                    \
    [[maybe_unused]] static const bool registered##Type =                                                              \
        ::Engine::TypeRegistry<::Engine::AssetType>::Add(::Engine::AssetType::Of<Type>(#Type))

namespace Engine {

/// What the loader knows of an asset class.
struct AssetType {
    std::string_view name;
    std::type_index type;
    Asset<AAsset> (*create)();
    void (*read)(const Node&, AAsset&, const ContentContext&);

    template <std::derived_from<AAsset> T>
    static AssetType Of(std::string_view name)
    {
        return {name, typeid(T), []() -> Asset<AAsset> { return std::make_shared<T>(); },
                [](const Node& node, AAsset& asset, const ContentContext& context) {
                    if constexpr (ReadsItself<T>) {
                        ReadContent(node, static_cast<T&>(asset), context);
                    } else {
                        ReadFields(node, static_cast<T&>(asset), context);
                    }
                }};
    }
};

} // namespace Engine
