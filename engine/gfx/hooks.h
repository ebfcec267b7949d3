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
void post_draw_begin();       // application surface onto the window; window coordinates (post-draw)
void gui_begin();              // application surface onto the window (once), GUI projection
void gui_end();
void frame_end();              // application surface onto the window, swap
// Room change: load views, backgrounds and tiles from the new room's definition.
struct RoomVisuals;
void room_loaded(int room_index);
// Once per step after the end-step events, before drawing (headless too):
// views follow their objects, backgrounds scroll, particle systems update.
void particles_step();
void particles_draw_at_depth(double depth);
std::vector<double> particle_depths();

// Back to a fresh start: drawing state, surfaces, views, tiles, particles
// (the GL context stays). World::reset calls it.
void reset();

// The platform window. window_open makes an SDL window with a GL 3.3 core
// context (hidden for tests); false when there is no display.
bool window_open(int w, int h, bool hidden);
void window_close();
bool window_exists();
void* window_handle();  // the SDL_Window*, for message boxes; nullptr headless

}  // namespace engine::gfx
