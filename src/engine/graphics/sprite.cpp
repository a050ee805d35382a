/*
 * Turns addresses into sprites, each of which shares ownership of an atlas and points to an entry
 * in it. `Load` tries the atlas files first and then the pictures handed to `Provide`. Atlases
 * from files are cached by weak pointer, so one goes when its last sprite does, while a provided
 * sprite is held until it is withdrawn. A picture in memory gets an atlas to itself, so the other
 * methods treat both kinds alike.
 */
#include "engine/graphics/sprite.hpp"

#include "engine/assets/content.hpp"
#include "engine/graphics/atlas.hpp"

#include <fmt/core.h>

namespace Engine {
namespace {

/// The atlases that some sprite is keeping loaded.
class LoadedAtlases final {
public:
    /// Null when the content has no such atlas.
    std::shared_ptr<Atlas> Open(const std::string& name)
    {
        // Gives null both for a name not seen before and for an atlas whose sprites are all gone;
        // either way the file is looked for again.
        std::shared_ptr<Atlas> atlas = _atlases[name].lock();
        if (!atlas) {
            if (const auto file = Runtime::Get<Content>().Locate(AtlasFile::IndexName(name))) {
                _atlases[name] = atlas = std::make_shared<Atlas>(name, *file);
            }
        }
        return atlas;
    }

private:
    std::map<std::string, std::weak_ptr<Atlas>> _atlases;
};

/// Pictures decoded at run time that content may name.
struct ProvidedSprites {
    // `std::less<>` lets a `string_view` be looked up without building a string.
    std::map<std::string, Sprite, std::less<>> sprites;
};

} // namespace

Sprite Sprite::Load(std::string_view address)
{
    Sprite sprite;
    // Only the first slash divides: `ui/icons/close` is the path `icons/close` in the atlas `ui`.
    if (const auto slash = address.find('/'); slash != address.npos) {
        sprite._atlas = Runtime::Get<LoadedAtlases>().Open(std::string(address.substr(0, slash)));
        sprite._entry = sprite._atlas ? sprite._atlas->Find(address.substr(slash + 1)) : nullptr;
    }
    // Also reached by an address without a slash, which can only be a provided picture.
    if (!sprite._entry) {
        const auto& provided = Runtime::Get<ProvidedSprites>().sprites;
        if (const auto found = provided.find(address); found != provided.end()) {
            return found->second;
        }
        throw std::runtime_error(fmt::format("there is no sprite '{}'", address));
    }
    return sprite;
}

void Sprite::Provide(const Sprite& sprite)
{
    if (sprite) {
        // Replaces an earlier picture of the same address; sprites already loaded from that one
        // keep it.
        Runtime::Get<ProvidedSprites>().sprites.insert_or_assign(sprite.Address(), sprite);
    }
}

void Sprite::Withdraw(std::string_view address)
{
    auto& provided = Runtime::Get<ProvidedSprites>().sprites;
    if (const auto found = provided.find(address); found != provided.end()) {
        provided.erase(found);
    }
}

Sprite Sprite::FromBitmap(const std::string& address, Bitmap picture)
{
    return InMemory(address, std::move(picture), nullptr);
}

Sprite Sprite::Repainted(const std::string& address, Bitmap picture) const
{
    return InMemory(address, std::move(picture), _entry);
}

Sprite Sprite::InMemory(const std::string& address, Bitmap picture, const AtlasFile::Entry* shape)
{
    // An address without a slash becomes the atlas's name with an empty path, which `Address`
    // turns back into the same text.
    const auto slash = address.find('/');
    std::string name = slash == address.npos ? address : address.substr(0, slash);
    std::string path = slash == address.npos ? "" : address.substr(slash + 1);
    Sprite sprite;
    sprite._atlas = shape ? std::make_shared<Atlas>(std::move(name), std::move(path), std::move(picture), *shape)
                          : std::make_shared<Atlas>(std::move(name), std::move(path), std::move(picture));
    // The entry belongs to the atlas, which the sprite keeps alive through `_atlas`.
    sprite._entry = &sprite._atlas->Entries().front();
    return sprite;
}

void Sprite::ReadFrom(const Node& node, const ContentContext&)
{
    *this = node.IsNull() ? Sprite() : Load(node.Text());
}

std::string Sprite::Address() const
{
    if (!_atlas) {
        return "";
    }
    return _entry->path.empty() ? _atlas->Name() : _atlas->Name() + "/" + _entry->path;
}

Vec2 Sprite::Size() const
{
    return _atlas ? Vec2{_entry->size[0], _entry->size[1]} : Vec2{};
}

Insets Sprite::Borders() const
{
    if (!_atlas) {
        return {};
    }
    const auto [left, top, right, bottom] = _entry->borders;
    return {left, top, right, bottom};
}

Rect Sprite::Uv() const
{
    if (!_atlas) {
        return {};
    }
    const auto [x, y, width, height] = _entry->region;
    const Vec2 page = _atlas->PageSize(_entry->page);
    // With a page size of 1024, a region at x = 256 that is 128 wide starts at 0.25 and spans
    // 0.125.
    return {Vec2(x, y) / page, Vec2(width, height) / page};
}

const ITexture& Sprite::Texture(IDisplay& display, float canvasScale) const
{
    return _atlas->Texture(_entry->page, display, canvasScale);
}

bool Sprite::NeedsLoading(float canvasScale) const
{
    return _atlas->NeedsLoading(_entry->page, canvasScale);
}

Bitmap Sprite::ReadPixels() const
{
    return _atlas->ReadPixels(*_entry);
}

} // namespace Engine
