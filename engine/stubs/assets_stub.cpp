// Temporary: the asset loader lands on main; delete this file on merging it.
#include "engine/assets/assets.h"

namespace engine {
bool assets_load(std::string*) { return true; }
const SpriteAsset* sprite_asset(int) { return nullptr; }
const BackgroundAsset* background_asset(int) { return nullptr; }
const SoundAsset* sound_asset(int) { return nullptr; }
const FontAsset* font_asset(int) { return nullptr; }
const PathAsset* path_asset(int) { return nullptr; }
const ShaderAsset* shader_asset(int) { return nullptr; }
int asset_get_index(const std::string&) { return -1; }
std::string asset_file_dir() { return {}; }
}  // namespace engine
