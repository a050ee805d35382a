/*
 * Registers the game entry and the list as asset types.
 */
#include "game/shell/our_games/our_games_database.hpp"

#include "engine/assets/asset_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(OurGameIcon);
ENGINE_REGISTER_ASSET(OurGamesDatabase);

} // namespace Quorbel::Rerudar
