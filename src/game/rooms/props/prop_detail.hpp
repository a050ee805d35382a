#pragma once

#include "engine/scene/component.hpp"

#include <optional>

namespace Quorbel::Rerudar {

/// A small part of a prop that comes or goes with a level rather than a grade: a cobweb that is swept away, a sticker
/// that is put up.
class PropDetail final : public Engine::Component {
public:
    bool IsThereAt(int level) const { return level >= _comesAt && (!_goesAt || level < *_goesAt); }

private:
    int _comesAt = 0;
    std::optional<int> _goesAt;

    ENGINE_FIELDS(PropDetail, (), _comesAt, _goesAt)
};

} // namespace Quorbel::Rerudar
