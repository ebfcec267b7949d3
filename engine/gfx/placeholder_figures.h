#pragma once
// Placeholder pictures of living things and of what they throw: creatures and
// bosses as figures (body, eyes, limbs) whose pose follows the sprite's state
// and whose frames move; shots, orbs and beams as glowing shapes. Chosen from
// the manifest's "look" ("creature", "glow", "portrait") or else from the
// sprite's name.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/gfx/internal.h"

namespace engine::gfx {

enum class Figure {
  None,
  Biped,   // stands on two legs: bosses, people, puppets
  Critter, // round body on short feet: small enemies
  Beast,   // four legs, a tail, wings and horns: dragons
  Blob,    // a dome that wobbles: slimes
  Fish,
  Bird,
  Worm,    // a chain of segments: snakes
  Eye,
  Mouth,
  Wing,    // one bat wing
  Glow,    // a shot or an orb: a bright core in a halo
  Beam,    // a long glow
  Ring,    // a glowing hoop
  Bubble,
  Burst,   // an explosion or splash that spreads and fades over its frames
  Blade,   // a spinning star of steel
  Sword,
  Portrait,  // a framed face
  Rock,      // a stone or an asteroid
  Ufo,       // a flying saucer and its pilot
  Crusher,   // a scowling stone block that drops
};

// The picture a sprite gets, or None when it is no creature and no shot.
Figure figure_of(const SpriteAsset& a);
const char* figure_name(Figure f);

// One frame of the picture over the box [l, r] x [t, b] (inclusive) of the
// frame at x0 in `img`, on the pixels `in` marks (the mask; empty: all).
// A killer's whole mask is tinted so its red rim shows what is hit.
void draw_figure(Image& img, int x0, int fw, int fh, const std::vector<unsigned char>& in, const SpriteAsset& a,
                 Figure kind, int frame, double l, double t, double r, double b, bool deadly);

// Whether (x, y) lies inside the polygon (even-odd rule).
bool polygon_contains(const std::vector<std::pair<double, double>>& p, double x, double y);

// Whether the sprite's placeholder writes its own name (the fallback for a
// big sprite with no picture, or a caption with no words given).
bool placeholder_shows_name(int spr);

// Called for each draw of such a sprite.
void note_named_sprite_drawn(int spr);
// The sprites drawn since the last call whose placeholder writes its name, each
// once, in the order first drawn.
std::vector<int> take_named_sprites_drawn();

}  // namespace engine::gfx
