#pragma once

#include "engine/graphics/sprite.hpp"
#include "framework/prelude.hpp"

#include <vector>

namespace Quorbel::Rerudar {

/// One of our other games: its store page, its picture and its name.
class OurGameIcon final : public Engine::AAsset {
public:
    const std::string& Url() const { return _url; }
    const Engine::Sprite& Sprite() const { return _sprite; }
    const std::string& Name() const { return _name; }

private:
    std::string _url;
    Engine::Sprite _sprite;
    std::string _name;

    ENGINE_FIELDS(OurGameIcon, (), _url, _sprite, _name)
};

/// Our other games, in the order they are shown.
class OurGamesDatabase final : public Engine::AAsset {
public:
    const std::vector<Asset<OurGameIcon>>& OurGameIcons() const { return _ourGameIcons; }

private:
    std::vector<Asset<OurGameIcon>> _ourGameIcons;

    ENGINE_FIELDS(OurGamesDatabase, (), _ourGameIcons)
};

} // namespace Quorbel::Rerudar
