/*
 * Registers the look of the station's blocks and spikes, with the blocks also set solid and
 * visible.
 */
#include "stages/duvo/duvo_blocks.h"
#include "assets/ids/duvo.h"

// Blocks 2 and 3 wear each other's sprite numbers.
QLMR_REGISTER(Duvoblock1, d.sprite = sprDuvo1; d.solid = true; d.visible = true; d.depth = 12;);
QLMR_REGISTER(Duvoblock2, d.sprite = sprDuvo3; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(Duvoblock3, d.sprite = sprDuvo2; d.solid = true; d.visible = true; d.depth = 12;);
QLMR_REGISTER(Duvoblock4, d.sprite = sprDuvo4; d.solid = true; d.visible = true; d.depth = 0;);

// Spikes 2 and 3 take depth 13, one beyond blocks 1 and 3 at 12; the other spikes take 1, between
// those blocks and blocks 2 and 4 at 0.
QLMR_REGISTER(Duvospike1, d.sprite = sprite216; d.depth = 1;);
QLMR_REGISTER(Duvospike2, d.sprite = sprDuvospike2; d.depth = 13;);
QLMR_REGISTER(Duvospike3, d.sprite = sprDuvospike3; d.depth = 13;);
QLMR_REGISTER(Duvospike4, d.sprite = sprDuvospike4; d.depth = 1;);
QLMR_REGISTER(Duvospike5, d.sprite = sprDuvospike5; d.depth = 1;);
QLMR_REGISTER(Duvospike6, d.sprite = sprDuvospike6; d.depth = 1;);
QLMR_REGISTER(Duvospike7, d.sprite = sprDuvospike7; d.depth = 1;);
QLMR_REGISTER(Duvospike8, d.sprite = sprDuvospike8; d.depth = 1;);
