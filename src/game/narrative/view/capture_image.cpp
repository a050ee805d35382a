#include "engine/scene/component_type.hpp"
#include "engine/ui/drawing/camera.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Shows a camera's live picture in the raw image of its own object. Without a camera it disables itself.
class CaptureImage final : public Engine::Component {
private:
    void Validate() override
    {
        rawImage = Object().GetComponent<Engine::RawImage>();
        if (!rawImage) {
            throw std::invalid_argument("there is no raw image to show the picture in");
        }
    }

    void Awake() override
    {
        if (!cameraToCapture) {
            SetEnabled(false);
        }
    }

    void OnEnable() override { rawImage->SetCamera(cameraToCapture); }
    void OnDisable() override { rawImage->SetCamera(nullptr); }

    OptionalRef<Engine::Camera> cameraToCapture;
    Ref<Engine::RawImage> rawImage;

    ENGINE_FIELDS(CaptureImage, (), cameraToCapture)
};
ENGINE_REGISTER_COMPONENT(CaptureImage);

} // namespace
} // namespace Quorbel::Rerudar
