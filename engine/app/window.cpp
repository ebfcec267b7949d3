// The SDL window, its GL 3.3 core context, display settings and the paced
// main loop that runs the world at the room speed.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "engine/app/app.h"
#include "engine/app/replay.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "engine/input/input.h"
#include "engine/io/files.h"

namespace engine::gfx {

namespace {
// Window state shared by everything below. It also holds settings made before a window exists
// (caption, fullscreen, vsync), which window_open then applies. A null sdl_window means headless.
WindowInfo g_win;
SDL_GLContext g_ctx = nullptr;
// Set once SDL's video subsystem is up, by window_open or display_found, whichever runs first, so
// the other does not start it again.
bool g_sdl_video = false;
const auto g_start = std::chrono::steady_clock::now();

// The drawable size is in pixels and can differ from the size SDL gives the window on a
// high-density display. GL viewports and pixel reads need the pixel size.
void refresh_size() {
  if (!g_win.sdl_window) return;
  auto* w = static_cast<SDL_Window*>(g_win.sdl_window);
  SDL_GL_GetDrawableSize(w, &g_win.w, &g_win.h);
}
}  // namespace

WindowInfo& window_info() { return g_win; }
bool window_exists() { return g_win.sdl_window != nullptr; }
void* window_handle() { return g_win.sdl_window; }

// Calling this with a window already open succeeds and ignores the size. On failure sdl_window
// stays null, so the rest of the code sees either a window with a working context or none.
bool window_open(int w, int h, bool hidden) {
  if (g_win.sdl_window) return true;
  if (!g_sdl_video) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "no display: %s\n", SDL_GetError());
      return false;
    }
    g_sdl_video = true;
  }
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  if (g_win.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* win = SDL_CreateWindow(g_win.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!win) {
    std::fprintf(stderr, "window could not be made: %s\n", SDL_GetError());
    return false;
  }
  g_ctx = SDL_GL_CreateContext(win);
  if (!g_ctx) {
    std::fprintf(stderr, "no OpenGL 3.3 core context: %s\n", SDL_GetError());
    SDL_DestroyWindow(win);
    return false;
  }
  // Published only now that the context exists. The swap interval and gl_init below need that
  // context to be current.
  g_win.sdl_window = win;
  SDL_GL_MakeCurrent(win, g_ctx);
  SDL_GL_SetSwapInterval(g_win.vsync ? 1 : 0);
  refresh_size();
  SDL_GetWindowPosition(win, &g_win.x, &g_win.y);
  gl_init();
  return true;
}

// GL objects are released while their context still exists, then the context goes, then the
// window. Clearing the pointer makes a second call harmless and puts current_time back on step
// time.
void window_close() {
  if (!g_win.sdl_window) return;
  gl_shutdown();
  SDL_GL_DeleteContext(g_ctx);
  SDL_DestroyWindow(static_cast<SDL_Window*>(g_win.sdl_window));
  g_ctx = nullptr;
  g_win.sdl_window = nullptr;
}

void swap_window() {
  if (!g_win.sdl_window) return;
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(g_win.sdl_window));
  // The user may have resized the window since the last frame, so the size is read again after
  // each swap.
  refresh_size();
}

// Fits the application surface into the window at one scale, centred, with bars on the longer
// side. An 800x608 surface in a 1920x1080 window gets k = min(2.4, 1.776), so w = 1421, h = 1080,
// x = 249 and y = 0.
void window_content_rect(int& x, int& y, int& w, int& h) {
  Surface* s = surface_get(app_surface_index());
  double sw = s ? s->w : 800, sh = s ? s->h : 608;
  double k = std::min(g_win.w / sw, g_win.h / sh);
  // A window size of zero would give an empty rectangle, so the surface keeps its own size then.
  if (k <= 0) k = 1;
  w = static_cast<int>(sw * k + 0.5);
  h = static_cast<int>(sh * k + 0.5);
  x = (g_win.w - w) / 2;
  y = (g_win.h - h) / 2;
}

// Reads the back buffer, whose contents are undefined after a swap, so it has to run before
// swap_window. Drawing still waiting in the batch is flushed first or it would be absent from the
// image.
bool read_window_pixels(Image& out) {
  if (!gl_ready() || !g_win.sdl_window) return false;
  batch_flush();
  out.w = g_win.w;
  out.h = g_win.h;
  std::vector<uint32_t> rows(static_cast<size_t>(out.w) * static_cast<size_t>(out.h));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, out.w, out.h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // The window's first row is its bottom.
  out.px.resize(rows.size());
  // Rows are copied in reverse: with a height of 608, GL's row 0 lands in row 607 of the image.
  for (int y = 0; y < out.h; ++y)
    std::copy_n(rows.begin() + static_cast<long>(y) * out.w, out.w,
                out.px.begin() + static_cast<long>(out.h - 1 - y) * out.w);
  // Forces full alpha, since what blending left in the window's alpha channel would otherwise make
  // parts of the saved image transparent.
  for (auto& p : out.px) p |= 0xff000000u;
  return true;
}

// A steady clock, so changes to the system time cannot make it jump or run backwards.
double now_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start).count();
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

double display_get_width() {
  SDL_DisplayMode m;
  if (g_sdl_video && SDL_GetDesktopDisplayMode(0, &m) == 0) return m.w;
  return 1920;
}
double display_get_height() {
  SDL_DisplayMode m;
  if (g_sdl_video && SDL_GetDesktopDisplayMode(0, &m) == 0) return m.h;
  return 1080;
}
// A size set by the game wins. Zero or less falls back to the application surface, and to 800 when
// there is no surface.
double display_get_gui_width() {
  if (st().gui_w > 0) return st().gui_w;
  Surface* s = surface_get(app_surface_index());
  return s ? s->w : 800;
}
double display_get_gui_height() {
  if (st().gui_h > 0) return st().gui_h;
  Surface* s = surface_get(app_surface_index());
  return s ? s->h : 608;
}
void display_set_gui_size(double w, double h) {
  st().gui_w = w;
  st().gui_h = h;
  // Objects switch the size around their own drawing within one GUI pass: what
  // they draw next must already use it.
  if (st().in_gui && gfx::gl_ready()) {
    // What is already batched was meant for the old size, so it must be drawn before the
    // projection changes.
    batch_flush();
    set_projection(0, 0, display_get_gui_width(), display_get_gui_height(), 0);
  }
}
// The first argument is ignored. Without a window the vsync choice is only stored, and window_open
// applies it.
void display_reset(int, bool vsync) {
  g_win.vsync = vsync;
  if (g_win.sdl_window) SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

void window_set_fullscreen(bool full) {
  g_win.fullscreen = full;
  if (!g_win.sdl_window) return;
  // The desktop variant keeps the display's resolution and resizes the window to cover it, so the
  // drawable size has to be read again.
  SDL_SetWindowFullscreen(static_cast<SDL_Window*>(g_win.sdl_window), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(g_win.sdl_window), &g_win.w, &g_win.h);
}
bool window_get_fullscreen() { return g_win.fullscreen; }
// Sizes are truncated to whole pixels and kept at 1 or more. Without a window the numbers are just
// stored, so the getters still return what the game set.
void window_set_size(double w, double h) {
  int iw = std::max(1, static_cast<int>(w)), ih = std::max(1, static_cast<int>(h));
  if (!g_win.sdl_window) {
    g_win.w = iw, g_win.h = ih;
    return;
  }
  SDL_SetWindowSize(static_cast<SDL_Window*>(g_win.sdl_window), iw, ih);
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(g_win.sdl_window), &g_win.w, &g_win.h);
}
double window_get_width() { return g_win.w; }
double window_get_height() { return g_win.h; }
double window_get_x() {
  if (g_win.sdl_window) SDL_GetWindowPosition(static_cast<SDL_Window*>(g_win.sdl_window), &g_win.x, &g_win.y);
  return g_win.x;
}
double window_get_y() {
  if (g_win.sdl_window) SDL_GetWindowPosition(static_cast<SDL_Window*>(g_win.sdl_window), &g_win.x, &g_win.y);
  return g_win.y;
}
void window_set_position(double x, double y) {
  g_win.x = static_cast<int>(x), g_win.y = static_cast<int>(y);
  if (g_win.sdl_window) SDL_SetWindowPosition(static_cast<SDL_Window*>(g_win.sdl_window), g_win.x, g_win.y);
}
void window_center() {
  if (g_win.sdl_window)
    SDL_SetWindowPosition(static_cast<SDL_Window*>(g_win.sdl_window), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}
void window_set_caption(const std::string& s) {
  g_win.caption = s;
  if (g_win.sdl_window) SDL_SetWindowTitle(static_cast<SDL_Window*>(g_win.sdl_window), s.c_str());
}
std::string window_get_caption() { return g_win.caption; }
// Only cr_none hides the pointer; any other value shows it, with no change of shape.
void window_set_cursor(int cursor) {
  if (g_sdl_video) SDL_ShowCursor(cursor == cr_none ? SDL_DISABLE : SDL_ENABLE);
}

// Milliseconds. Headless at a room speed of 50, step 125 gives 125 * 1000 / 50 = 2500; with a
// window it is real time.
double current_time() {
  // Headless time follows the steps so runs repeat exactly.
  if (!g_win.sdl_window) {
    double spd = room_speed > 0 ? room_speed : 50;
    return static_cast<double>(world().step_count()) * 1000.0 / spd;
  }
  return now_ms();
}

namespace {
// Source of all the calendar getters. Headless it is a fixed base plus the whole seconds of step
// time, so 2500 ms adds 2 seconds; with a window it is local time.
std::tm clock_now() {
  std::tm out{};
  if (!g_win.sdl_window) {
    // In UTC so the time zone cannot change a headless run.
    std::time_t t = 946684800 + static_cast<std::time_t>(current_time() / 1000.0);
    gmtime_r(&t, &out);
    return out;
  }
  std::time_t t = std::time(nullptr);
  localtime_r(&t, &out);
  return out;
}
}  // namespace

double current_second() { return clock_now().tm_sec; }
double current_minute() { return clock_now().tm_min; }
double current_hour() { return clock_now().tm_hour; }
double current_day() { return clock_now().tm_mday; }
double current_weekday() { return clock_now().tm_wday; }
// tm counts months from 0 and years from 1900, hence the offsets here and below.
double current_month() { return clock_now().tm_mon + 1; }
double current_year() { return clock_now().tm_year + 1900; }

namespace {
// SDL falls back to drivers that draw nowhere (offscreen, dummy) when no display
// answers: a game started on one would run unseen at full speed.
bool display_found() {
  if (!g_sdl_video) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    g_sdl_video = true;
  }
  const char* d = SDL_GetCurrentVideoDriver();
  std::string driver = d ? d : "";
  return driver != "offscreen" && driver != "dummy" && !driver.empty();
}
}  // namespace

// Returns the process exit code. The replay is read before SDL starts, so a bad file ends the run
// without a window appearing.
int run_windowed(const AppOptions& opt) {
  Replay replay;
  std::string err;
  if (!opt.replay.empty() && !replay_load(opt.replay, replay, err)) {
    std::fprintf(stderr, "qlmr2: %s\n", err.c_str());
    return 2;
  }
  // Video is left out here: display_found starts it, so its failure gets the message about a
  // missing display.
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "qlmr2: SDL could not start: %s\n", SDL_GetError());
    return 1;
  }
  if (!display_found()) {
    std::fprintf(stderr,
                 "qlmr2: no display found: start the game from a desktop session, or run checks with --headless\n");
    SDL_Quit();
    return 1;
  }
  if (!window_open(800, 608, false)) {
    SDL_Quit();
    return 1;
  }
  audio_open_device();
  input_open_devices();
  if (int rc = app_start_world(opt, false)) {
    window_close();
    SDL_Quit();
    return rc;
  }

  World& w = world();
  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  // The player keeps a reference to the replay, so the replay must outlive it.
  ReplayPlayer player(replay);
  bool quit = false;
  // With --steps 0 this holds at once and no step runs. A negative value means no limit.
  auto done = [&] { return opt.steps >= 0 && static_cast<long long>(w.step_count()) >= opt.steps; };
  while (!quit && !w.ended() && !done()) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      input_handle_sdl_event(&ev);
      if (ev.type == SDL_QUIT) quit = true;
    }
    if (quit) {
      game_end();
      break;
    }
    // Polled before each step, since the stage can only be entered once the hub room is current.
    // Non-zero is an exit code.
    if (int rc = stage_entry_poll()) {
      window_close();
      SDL_Quit();
      return rc;
    }
    long long step_no = static_cast<long long>(w.step_count()) + 1;
    // The request is made before the last step so that step's frame can serve it: with --steps 100
    // it is set when step_no reaches 100.
    if (!opt.screenshot.empty() && opt.steps >= 0 && step_no >= opt.steps) g_win.screenshot = opt.screenshot;
    player.before_step(step_no);
    w.step();
    // The room is read after the step, so a room entered during it anchors its replay section at
    // once.
    player.after_step(step_no, room_get_name(room));
    if (done()) break;
    // Targets accumulate from the start, so rounding in the sleeps never drifts.
    double spd = std::clamp(room_speed > 0 ? room_speed : 50.0, 1.0, 500.0);
    // The speed is limited to 1 to 500 steps a second, a period of 1 s down to 2 ms. It is worked
    // out again each step because rooms can differ in speed.
    auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / spd));
    next += period;
    auto now = clock::now();
    if (now > next + period * 5) {
      next = now;  // far behind (a stall): go on from here rather than race to catch up
    } else {
      // A sleep may overrun, so it stops about 1 ms short of the target and the rest is spent
      // yielding.
      while (next - clock::now() > std::chrono::milliseconds(2))
        std::this_thread::sleep_for(next - clock::now() - std::chrono::milliseconds(1));
      while (clock::now() < next) std::this_thread::yield();
    }
  }
  int rc = 0;
  if (!opt.screenshot.empty() && !g_win.screenshot_done) {
    // No frame reached the window (the world never drew): save the application surface.
    Image img;
    if (!(read_surface_pixels(app_surface_index(), img) && write_png(opt.screenshot, img))) {
      std::fprintf(stderr, "qlmr2: screenshot %s could not be written\n", opt.screenshot.c_str());
      rc = 1;
    }
  }
  // A failed dump replaces the screenshot's exit code, so 2 wins over 1.
  if (!opt.dump.empty() && !write_dump(opt.dump)) {
    std::fprintf(stderr, "qlmr2: cannot write the dump to %s\n", opt.dump.c_str());
    rc = 2;
  }
  window_close();
  SDL_Quit();
  return rc;
}

}  // namespace engine
