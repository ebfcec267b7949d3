// Temporary do-nothing definitions so everything links before the asset module lands.
// The module owner deletes this file when the real definitions exist.
#include "engine/assets/assets.h"
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace engine {
bool assets_load(std::string* error) { return true; }
const SpriteAsset* sprite_asset(int id) { return nullptr; }
const BackgroundAsset* background_asset(int id) { return nullptr; }
const SoundAsset* sound_asset(int id) { return nullptr; }
const FontAsset* font_asset(int id) { return nullptr; }
const PathAsset* path_asset(int id) { return nullptr; }
const ShaderAsset* shader_asset(int id) { return nullptr; }
int asset_get_index(const std::string& name) { return -1; }
std::string asset_file_dir() { return {}; }
}  // namespace engine
