/*
 * Registers the hub's invisible jump-through platform with its sprite and depth.
 */
#include "hub/cosmetics/star_camera.h"
#include "assets/ids/blocks.h"

using namespace engine;

QLMR_REGISTER(objMirvoPlatform, d.sprite = sprMiniBlockMask; d.visible = false; d.depth = -101;);
