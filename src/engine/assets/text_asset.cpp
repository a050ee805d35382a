/*
 * Gives the inline text unless a file is named; the file wins if both are set.
 */
#include "engine/assets/text_asset.hpp"

#include "engine/assets/asset_type.hpp"

namespace Engine {

ENGINE_REGISTER_ASSET(TextAsset);

std::string TextAsset::Text() const
{
    return _file.empty() ? _text : Runtime::Get<Content>().ReadFile(_file);
}

} // namespace Engine
