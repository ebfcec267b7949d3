#pragma once
// What the world's draw phase asks of the renderer. Headless these do nothing.
#include <vector>

namespace engine::gfx {

bool active();                 // a real renderer exists
void frame_begin();            // application surface bound and cleared with the room colour
void view_begin(int view);     // projection for view n, or the whole room for -1
void draw_backgrounds(bool foreground);
std::vector<double> tile_depths();  // depths of visible tile layers, largest first
void draw_tile_layer(double depth);
void view_end();
void gui_begin();
void gui_end();
void frame_end();              // application surface onto the window, swap
// Room change: load views, backgrounds and tiles from the new room's definition.
struct RoomVisuals;
void room_loaded(int room_index);
// Particle systems that update and draw themselves.
void particles_step();
void particles_draw_at_depth(double depth);
std::vector<double> particle_depths();

}  // namespace engine::gfx
