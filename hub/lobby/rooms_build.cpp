/*
 * Assembles hotel rooms by adding to a RoomDef: the view, tinted tiles for the look, and placed
 * objects for what acts or collides. A solid gets both over the same rectangle, so the two sizes
 * must be kept equal. Depth decides what covers what, the lower value being in front, and the
 * painters therefore step it down by one for each layer that overlaps another.
 */
#include "hub/lobby/rooms_build.h"

#include "assets/ids/lobby.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"
#include "hub/lobby/lobby_blocks.h"
#include "hub/lobby/lobby_player.h"
#include "hub/lobby/npc.h"
#include "hub/lobby/speed_orb.h"
#include "player/objPlayer.h"

using namespace engine;

namespace hubroom {

void hubRoom(RoomDef& r, double w, double h, int background, bool followCamera) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.colour = background;
  r.show_colour = true;
  r.views_enabled = true;
  ViewDef& v = r.views[0];
  v.visible = true;
  v.xview = v.yview = 0;
  v.wview = 400;
  v.hview = 304;
  v.xport = v.yport = 0;
  v.wport = 800;
  v.hport = 608;
  // Borders as wide as the whole view leave no free zone, so the followed object is kept in the
  // middle except near the room's edges. The speed of -1 lets the view jump there at once.
  v.hborder = 400;
  v.vborder = 304;
  v.hspeed = v.vspeed = -1;
  v.object = followCamera ? objMirvoLobbyCam::kIndex : -1;
}

void paint(RoomDef& r, double x, double y, double w, double h, int colour, double depth) {
  TileDef t;
  t.background = bLobbyPaint;
  // The middle of the sheet: its edges carry the placeholder grid.
  t.left = 16;
  t.top = 16;
  t.width = 32;
  t.height = 32;
  t.x = x;
  t.y = y;
  // The patch taken from the sheet is 32 pixels, so a width of 48 gives a scale of 1.5.
  t.xscale = w / 32;
  t.yscale = h / 32;
  t.depth = depth;
  t.blend = colour;
  r.tiles.push_back(t);
}

void solid(RoomDef& r, const Look& look, double x, double y, double w, double h, int object) {
  Placement& p = r.place_index(object < 0 ? objMirvoBlockWithShadow::kIndex : object, x, y);
  // The object is stretched from 16 pixels, so a width of 64 is a scale of 4. An object with
  // another sprite size would not match its painted face.
  p.xscale = w / 16;
  p.yscale = h / 16;
  paint(r, x, y, w, h, look.face, kFaceDepth);
  paint(r, x, y, w, 4, look.faceEdge, kFaceDepth - 1);
}

void platform(RoomDef& r, const Look& look, double x, double y, double w) {
  Placement& p = r.place<objPlatform>(x, y);
  p.xscale = w / 32;
  paint(r, x, y, w, 8, look.faceEdge, kFaceDepth);
  paint(r, x + 4, y + 8, w - 8, 3, look.face, kFaceDepth);
}

void wall(RoomDef& r, const Look& look, double x0, double x1, double ceiling, double floorTop) {
  const double w = x1 - x0;
  // Paint, stripes, wainscot and trim each lie one depth in front of the layer before. The stripes
  // end where the 72-pixel wainscot begins.
  paint(r, x0, ceiling, w, floorTop - ceiling, look.wall);
  for (double x = x0 + 8; x < x1; x += 48) paint(r, x, ceiling, 16, floorTop - 72 - ceiling, look.stripe, kWallDepth - 1);
  paint(r, x0, floorTop - 72, w, 72, look.wainscot, kWallDepth - 2);
  paint(r, x0, floorTop - 76, w, 6, look.trim, kWallDepth - 3);
  paint(r, x0, ceiling, w, 8, look.trim, kWallDepth - 3);
  paint(r, x0, floorTop - 10, w, 10, look.carpet, kFurnitureDepth);
}

void window(RoomDef& r, double x, double y, double w, double h, int frame, int glass) {
  // Ten depths in front of the wall paint, clear of the layers that wall itself uses, which go
  // down by three.
  paint(r, x - 4, y - 4, w + 8, h + 8, frame, kWallDepth - 10);
  paint(r, x, y, w, h, glass, kWallDepth - 11);
  paint(r, x + w / 2 - 2, y, 4, h, frame, kWallDepth - 12);
  paint(r, x, y + h / 2 - 2, w, 4, frame, kWallDepth - 12);
}

void picture(RoomDef& r, double x, double y, double w, double h, int frame, int canvas) {
  paint(r, x - 3, y - 3, w + 6, h + 6, frame, kWallDepth - 10);
  paint(r, x, y, w, h, canvas, kWallDepth - 11);
  // The XOR shifts each colour channel by 32, up or down, without carrying into its neighbour:
  // 0x40 becomes 0x60 and 0x60 becomes 0x40. A white canvas takes the frame's colour instead.
  paint(r, x + 4, y + h * 0.55, w - 8, h * 0.3, rgb(255, 255, 255) == canvas ? frame : (canvas ^ 0x202020),
        kWallDepth - 12);
}

void lamp(RoomDef& r, double x, double floorTop, int pole, int shade) {
  paint(r, x - 2, floorTop - 56, 4, 56, pole, kFurnitureDepth);
  paint(r, x - 10, floorTop - 4, 20, 4, pole, kFurnitureDepth);
  paint(r, x - 10, floorTop - 72, 20, 16, shade, kFurnitureDepth - 1);
}

void plant(RoomDef& r, double x, double floorTop, int pot, int leaves) {
  paint(r, x - 9, floorTop - 18, 18, 18, pot, kFurnitureDepth);
  paint(r, x - 14, floorTop - 44, 28, 26, leaves, kFurnitureDepth - 1);
  paint(r, x - 6, floorTop - 54, 12, 12, leaves, kFurnitureDepth - 1);
}

void sofa(RoomDef& r, double x, double floorTop, double w, int colour) {
  // Here x is the left end, whereas lamp and plant are centred on theirs. The arms reach 6 pixels
  // past each end of w.
  paint(r, x, floorTop - 30, w, 18, colour, kFurnitureDepth);
  paint(r, x - 6, floorTop - 22, 8, 22, colour ^ 0x181818, kFurnitureDepth - 1);
  paint(r, x + w - 2, floorTop - 22, 8, 22, colour ^ 0x181818, kFurnitureDepth - 1);
  paint(r, x, floorTop - 14, w, 10, colour ^ 0x101010, kFurnitureDepth - 1);
}

void pillar(RoomDef& r, double x, double ceiling, double floorTop, int colour) {
  // In front of its own shade block (depth 100000), so only the shade's lip shows.
  paint(r, x, ceiling, 24, floorTop - ceiling, colour, kFurnitureDepth + 20);
  paint(r, x - 4, ceiling + 8, 32, 10, colour ^ 0x141414, kFurnitureDepth + 19);
  paint(r, x - 4, floorTop - 14, 32, 14, colour ^ 0x141414, kFurnitureDepth + 19);
  // Its shade on the wall, behind everything but the paint.
  Placement& s = r.place_index(objMirvoShadowBlock::kIndex, x, ceiling);
  // The shade block is 16 pixels, so 1.5 matches the pillar's width of 24.
  s.xscale = 24.0 / 16;
  s.yscale = (floorTop - ceiling) / 16;
}

void npc(RoomDef& r, double x, double floorTop, const char* name, int look, std::initializer_list<const char*> lines,
         double facing, bool lockDir) {
  // An initializer_list does not own its elements, and the code below may run after this call has
  // returned, so the pointers are copied into a vector that the lambda keeps. The texts themselves
  // are not copied at this point: pass literals, or strings that live until the character is
  // created.
  std::vector<const char*> kept(lines);
  Placement& p = r.place<objMirvoNPC>(x, floorTop, [=](objMirvoNPC& n) {
    n.npc_name = name;
    // The sprites are looked up by name at run time: look 3 gives sprGenericNPC3Idle.
    n.idle_sprite = asset_get_index("sprGenericNPC" + std::to_string(look) + "Idle");
    n.talking_sprite = asset_get_index("sprGenericNPC" + std::to_string(look) + "Talk");
    n.letter_sfx = sndMirvoDialogSoundDefault;
    int i = 0;
    // Writes by position into the character's own list, which must exist before this code runs.
    for (const char* l : kept) ds_list_set(n.dialog_list, i++, std::string(l));
    if (lockDir) n.lock_dir = 1;
  });
  // A facing of -1 mirrors the sprite.
  p.xscale = facing;
}

void basics(RoomDef& r, double spawnX, double spawnY, double orbX, double floorTop) {
  r.place<objPlayerStartHub>(spawnX, spawnY);
  r.place<objFloorInitializer>(0, 0);
  r.place<objMirvoSpeedOrb>(orbX, floorTop - 52);
}

}  // namespace hubroom
