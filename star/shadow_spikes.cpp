/*
 * Registers the spike kinds, invisible and with one sprite per direction, and gives the
 * shadow-only block its drawing.
 */
#include "star/shadow_spikes.h"
#include "assets/ids/blocks.h"
#include "assets/ids/star.h"

using namespace engine;

void objCoolBlockPleaseIgnore::ev_create() {
  depth = 0;
  shadow_dist = 2;
}

void objCoolBlockPleaseIgnore::ev_draw() {
  // The block's own sprite is not drawn here. At (100, 200) with a distance of 2, the shadow lands
  // at (98, 202), left and down.
  draw_sprite_ext(sprMirvoBlockShadow, 0, x - shadow_dist, y + shadow_dist, image_xscale, image_yscale, image_angle,
                  c_white, 1);
}

// The root has no sprite, so a derived kind must bring its own.
QLMR_REGISTER(objMirvoShadowSpike, d.sprite = -1; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objMirvoShadowSpikeU, d.sprite = sprMirvoOpaqueSpikeU; d.visible = false; d.depth = -1;);
QLMR_REGISTER(objMirvoShadowSpikeD, d.sprite = sprMirvoOpaqueSpikeD; d.visible = false; d.depth = -1;);
QLMR_REGISTER(objMirvoShadowSpikeL, d.sprite = sprMirvoOpaqueSpikeL; d.visible = false; d.depth = -1;);
QLMR_REGISTER(objMirvoShadowSpikeR, d.sprite = sprMirvoOpaqueSpikeR; d.visible = false; d.depth = -1;);
QLMR_REGISTER(objCoolBlockPleaseIgnore, d.sprite = sprMiniBlockMask; d.solid = true; d.depth = 0;);
