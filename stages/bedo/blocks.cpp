/*
 * Sets up the laser city's blocks and decor: animation speeds, one custom draw, and a registration
 * giving each class its sprite and depth. What stops the Kid is decided here by d.solid, which
 * only the QLMR_BEDO_SOLID entries set. The remaining entries leave it alone, even where the
 * sprite looks like a wall.
 */
#include "stages/bedo/blocks.h"
#include "assets/ids/bedo.h"

using namespace engine;

// Frames per step: 0.3 shows a new frame about every 3.3 steps, 0.2 every 5. Placement code can
// replace the value, as rstage3 does for objBedozBblockGif1.
void objBedozBblockGif::ev_create() { image_speed = 0.3; }
void objBedozBblockGif1::ev_create() { image_speed = 0.2; }
void objBedozBblockGif2::ev_create() { image_speed = 0.4; }
void objBedozBblockGif2GZR::ev_create() { image_speed = 0.4; }
void objBedozBblockBG_Gif::ev_create() { image_speed = 0.3; }
void objBedozBblockBG_Gif1::ev_create() { image_speed = 0.4; }
void objBedozBblockBG_Gif2::ev_create() { image_speed = 0.3; }

// Draws at plain size and angle, so scale, rotation and blend set on the instance do not show.
void objBedoSecretItem::ev_draw() { draw_sprite(sprite_index, image_index, x, y); }

#define QLMR_BEDO_SOLID(Cls, Sprite, Depth) \
  QLMR_REGISTER(Cls, d.sprite = Sprite; d.solid = true; d.visible = true; d.depth = Depth;)
// A higher depth is drawn further back, so this block lies behind the depth 0 ones where they
// overlap.
QLMR_BEDO_SOLID(objBedozBbblock, sprBedoBlock1, 2);
QLMR_BEDO_SOLID(objBedozBblockflat, sprBedoBlock2, 0);
QLMR_BEDO_SOLID(objBedozBblockHor, sprBedoBlock8, 0);
QLMR_BEDO_SOLID(objBedozBblockVer, sprBedoBlock9, 0);
QLMR_BEDO_SOLID(objBedozWindowBlock, sprBedoBlock3, 0);
QLMR_BEDO_SOLID(objBedozWindowBlock2, sprBedoBlock7, 0);
QLMR_BEDO_SOLID(objBedozobject276, sprBedoCannonUp, 0);
QLMR_BEDO_SOLID(objBedozobject279, sprBedoCannonRight, 0);
QLMR_BEDO_SOLID(objBedozBblockDonger, sprBedoRaise, 0);
QLMR_BEDO_SOLID(objBedozBblockExtraThin, sprBedoPole, 0);
QLMR_BEDO_SOLID(objBedozBblockGif, sprBedoBlock11, 0);
QLMR_BEDO_SOLID(objBedozBblockGif1, sprBedoBlock14, 0);
QLMR_BEDO_SOLID(objBedozBblockGif2, sprBedoTV, 0);
QLMR_BEDO_SOLID(objBedozBblockGif2GZR, sprBedoTV2, 0);
#undef QLMR_BEDO_SOLID

// Same depth as most walls but no solid flag, which lets these two pass for blocks while the Kid
// goes through.
QLMR_REGISTER(objBedozBblockSecret, d.sprite = sprBedoBlock13; d.depth = 0;);
QLMR_REGISTER(objBedozBblockSecret1, d.sprite = sprBedoBlock17; d.depth = 0;);
// Depths 10 and 5 keep the backdrop behind the walls, with windows and animated tiles in front of
// the plain ones.
QLMR_REGISTER(objBedozBblockBG, d.sprite = sprBedoBlock4; d.depth = 10;);
QLMR_REGISTER(objBedozBblockBG_PurpleLight, d.sprite = sprBedoBlock16; d.depth = 10;);
QLMR_REGISTER(objBedozBblockBG_Window, d.sprite = sprBedoBlock6; d.depth = 5;);
QLMR_REGISTER(objBedozBblockBG_BetterWindow, d.sprite = sprBedoBlock12; d.depth = 5;);
QLMR_REGISTER(objBedozBblockBG_Gif, d.sprite = sprBedoBlock5; d.depth = 5;);
QLMR_REGISTER(objBedozBblockBG_Gif1, d.sprite = sprBedoBlock10; d.depth = 5;);
QLMR_REGISTER(objBedozBblockBG_Gif2, d.sprite = sprBedoBlock15; d.depth = 5;);
QLMR_REGISTER(objBedozBluePlat, d.sprite = sprBedoPlatform; d.visible = true; d.depth = 1;);
QLMR_REGISTER(objBedozWarp, d.sprite = sprBedoWarp; d.depth = 0;);
QLMR_REGISTER(objBedoSecretItem, d.sprite = sprBedoSun; d.depth = -9;);
