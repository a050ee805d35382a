#pragma once

#include "engine/ports/display.hpp"

#include <memory>
#include <string_view>

namespace Engine {

class Atlas;
class Node;
struct ContentContext;

namespace AtlasFile {
struct Entry;
}

/// A picture in an atlas, or nothing. It is cheap to copy, and its atlas stays loaded while any copy exists.
/// As a field it is written as its address, `<atlas>/<path>`.
class Sprite final {
public:
    Sprite() = default;

    /// Throws when there is no sprite at the address.
    static Sprite Load(std::string_view address);

    /// A picture that was decoded at run time, under an address of its own. It is not found by `Load` until it is
    /// provided.
    static Sprite FromBitmap(const std::string& address, Bitmap picture);
    /// This sprite's size and borders with other pixels, of the same dimensions as `ReadPixels` gives, under an address
    /// of its own. It needs a sprite that is not empty.
    Sprite Repainted(const std::string& address, Bitmap picture) const;
    /// Lets `Load`, and so a field of content, find such a picture by its address until it is withdrawn. A sprite of
    /// the game's own atlases keeps its address.
    static void Provide(const Sprite& sprite);
    static void Withdraw(std::string_view address);
    void ReadFrom(const Node& node, const ContentContext& context);

    explicit operator bool() const { return _atlas != nullptr; }
    /// What holds the pixels. Sprites with one owner and one address show one picture; a picture provided again under
    /// the same address has a new owner.
    std::weak_ptr<const void> Owner() const { return _atlas; }
    bool operator==(const Sprite&) const = default;

    // An empty sprite has no address, size or borders.
    std::string Address() const;
    /// In canvas units, whatever resolution it was baked at.
    Vec2 Size() const;
    /// The parts of a nine-slice that do not stretch.
    Insets Borders() const;
    bool IsSliced() const { return Borders() != Insets{}; }
    /// Where it lies on its texture, in fractions of that.
    Rect Uv() const;

    // These two need a sprite that is not empty.
    const ITexture& Texture(IDisplay& display, float canvasScale = 1) const;
    /// Whether `Texture` would load its page first.
    bool NeedsLoading(float canvasScale = 1) const;
    Bitmap ReadPixels() const;

private:
    /// A picture in memory, measured as `shape` is when there is one, and a pixel to a unit otherwise.
    static Sprite InMemory(const std::string& address, Bitmap picture, const AtlasFile::Entry* shape);

    std::shared_ptr<Atlas> _atlas;
    const AtlasFile::Entry* _entry = nullptr;
};

} // namespace Engine
