#pragma once

#include "engine/ui/graphic.hpp"

namespace Engine {

/// Looks at its own object and all below it, through that object's rectangle, for a `RawImage` to show. It draws them
/// again, in tree order, rather than keep a texture, so its picture is always live and sharp. It ignores canvases:
/// a disabled one hides a subject from the screen but not from the camera.
class Camera final : public Component {
public:
    /// Stretches the picture over the area. A camera does not see its own picture.
    void Render(DrawList& list, const Brush& brush, const Rect& area);

private:
    bool _isRendering = false;

    ENGINE_FIELDS(Camera, ())
};

/// Shows what a camera sees; with no camera, nothing.
class RawImage final : public Graphic {
public:
    void SetCamera(Ref<Camera> camera) { _camera = std::move(camera); }

private:
    void Draw(DrawList& list, const Brush& brush) override;

    Ref<Camera> _camera;

    ENGINE_FIELDS(RawImage, (Graphic), )
};

} // namespace Engine
