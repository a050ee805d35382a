#pragma once

#include "framework/popups/popup.hpp"

#include <vector>

namespace Services::PopupService {

/// The order in which a placement shows its popups.
class PopupPriorityConfig final : public Engine::AAsset {
public:
    std::size_t PopupCount() const { return _popupPriority.size(); }

    /// 0 is the most urgent. A type that is not listed shares the last place.
    std::size_t GetPriorityByType(Quorbel::Rerudar::PopupType popupType) const;

private:
    void Validate() override;

    std::vector<Quorbel::Rerudar::PopupType> _popupPriority;

    ENGINE_FIELDS(PopupPriorityConfig, (), _popupPriority)
};

} // namespace Services::PopupService
