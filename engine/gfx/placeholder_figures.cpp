// Creatures, bosses and shots drawn as what they are. Each picture is built in
// the sprite's own box from a few parts (body, head, eyes, limbs, wings, fins),
// posed by the state the sprite's name gives (idle, attack, hurt, dash, talk,
// dead) and moved frame by frame; shots are glows. Drawn once when the sprite's
// placeholder is made, so none of it runs while playing.
#include "engine/gfx/placeholder_figures.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

namespace engine::gfx {

namespace {

// Colours as R, G, B, A bytes; manifest colours as 0xRRGGBB.
uint32_t pack(double r, double g, double b, double a = 255) {
  // Clamps before the cast because a double outside the target's range has no defined conversion,
  // and a value above 255 would spill into the next channel. The cast then drops the fraction, so
  // 169.75 is stored as 169.
  auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)); };
  return ch(r) | (ch(g) << 8) | (ch(b) << 16) | (ch(a) << 24);
}
// Reorders 0xRRGGBB into the packed pixel layout and makes it opaque. A shade below 1 darkens the
// three channels alike: 200, 100, 50 at 0.5 gives 100, 50, 25.
uint32_t from_rgb(unsigned rgb, double shade = 1.0) {
  return pack(((rgb >> 16) & 255) * shade, ((rgb >> 8) & 255) * shade, (rgb & 255) * shade);
}
// Part of the way from the colour to white.
uint32_t toward_white(unsigned rgb, double k) {
  // k of 0 keeps the channel and 1 makes it 255. A channel of 100 at 0.45 becomes 100 + 155 * 0.45
  // = 169.75.
  auto ch = [&](unsigned v) { return v + (255 - v) * k; };
  return pack(ch((rgb >> 16) & 255), ch((rgb >> 8) & 255), ch(rgb & 255));
}
// Works on manifest colours and returns one, so the result can still go through from_rgb,
// toward_white or luma; a packed pixel has red and blue the other way round and cannot. k is the
// share of b: 0 gives a, 1 gives b.
unsigned mix_rgb(unsigned a, unsigned b, double k) {
  auto ch = [&](int s) { return static_cast<unsigned>(((a >> s) & 255) * (1 - k) + ((b >> s) & 255) * k); };
  return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}
// Perceived brightness from 0 to 255, with green weighing most. glow_ink and draw_figure compare
// it with their own limits, 60 and 50, to decide when a colour is too dark to use as it is.
double luma(unsigned rgb) { return 0.299 * ((rgb >> 16) & 255) + 0.587 * ((rgb >> 8) & 255) + 0.114 * (rgb & 255); }
// Replaces the alpha instead of scaling it, so the alpha the colour came with has no effect on the
// result.
uint32_t with_alpha(uint32_t c, double a) { return (c & 0x00ffffffu) | (static_cast<uint32_t>(std::clamp(a, 0.0, 255.0)) << 24); }

// These are packed pixels, not manifest colours, so the hex reads alpha, blue, green, red: kMouth
// holds red 0x60, green 0x10 and blue 0x28, a dark red.
constexpr uint32_t kWhite = 0xfff8f8f8u, kPupil = 0xff201414u, kMouth = 0xff281060u, kTooth = 0xfff0f0f0u;

// What the sprite shows its owner doing, from its name.
enum class State { Idle, Attack, Hurt, Dash, Talk, Dead };

// The rules are tried from top to bottom and the first match wins, so their order is a ranking: a
// name with both "hurt" and "run" gives Hurt, and one with "dead" and "walk" gives Dead. A name
// that matches no rule is Idle.
State state_of(const std::string& name) {
  // Static, so the patterns are compiled on the first call and reused after it.
  static const std::pair<std::regex, State> rules[] = {
      {std::regex("dead|down$|defeat|lost|knocked|corpse|beat$", std::regex::icase), State::Dead},
      {std::regex("hurt|hit$|damage|vulnerable|stun|recover", std::regex::icase), State::Hurt},
      {std::regex("atk|attack|shoot|launch|spit|fire|cast|charge|stomp|snap|power|scare|mad|drop|excited|piece",
                  std::regex::icase),
       State::Attack},
      {std::regex("dash|run|walk|move|jump|fall|float|fly|rise|chase|loop|para", std::regex::icase), State::Dash},
      {std::regex("talk|clap", std::regex::icase), State::Talk},
  };
  for (auto& [re, s] : rules)
    if (std::regex_search(name, re)) return s;
  return State::Idle;
}

// The pixels of one frame being drawn, with a turn about a pivot so a part
// (or the whole figure) can lean.
struct Pen {
  // Size of the frame in pixels; px holds its rows from top to bottom, fw pixels each.
  int fw, fh;
  std::vector<uint32_t> px;
  // The turn in radians and its pivot. It applies to whatever is filled after it is set, so a
  // figure sets it before its first part. With y running down, a positive angle carries the top of
  // the figure to the right, which is forward for figures that face right.
  double angle = 0, px0 = 0, py0 = 0;

  // Starts with zero pixels, fully transparent, so whatever no part covers is left out when
  // draw_figure copies the frame.
  Pen(int w, int h) : fw(w), fh(h), px(static_cast<size_t>(w * h), 0) {}

  // Lays one colour over the pixel by its alpha. Points outside the frame are dropped here, so the
  // shapes may reach past the edge without checks of their own. It works in pixel coordinates and
  // knows nothing of the turn.
  void blend(int x, int y, uint32_t c) {
    if (x < 0 || y < 0 || x >= fw || y >= fh) return;
    uint32_t& d = px[static_cast<size_t>(y * fw + x)];
    if ((c >> 24) == 255) {  // most parts are opaque
      d = c;
      return;
    }
    // Source-over with colours that are not premultiplied: each side is weighted by its own cover
    // and the sum is divided by the joint cover oa. Over an empty pixel da is 0, so the new colour
    // comes through unchanged instead of being darkened by the empty pixel's black.
    double sa = (c >> 24) / 255.0, da = (d >> 24) / 255.0, oa = sa + da * (1 - sa);
    // Both covers are zero here, and going on would divide by zero.
    if (oa <= 0) return;
    auto ch = [&](int s) { return (((c >> s) & 255) * sa + ((d >> s) & 255) * da * (1 - sa)) / oa; };
    d = pack(ch(0), ch(8), ch(16), oa * 255);
  }
  // The figure's point (x, y) after the turn.
  std::pair<double, double> turn(double x, double y) const {
    double c = std::cos(angle), s = std::sin(angle), dx = x - px0, dy = y - py0;
    return {px0 + dx * c - dy * s, py0 + dx * s + dy * c};
  }
  // The inverse of turn: the same pivot with the angle negated. fill needs it to ask which point
  // of the upright figure lies under a given pixel.
  std::pair<double, double> unturn(double x, double y) const {
    double c = std::cos(-angle), s = std::sin(-angle), dx = x - px0, dy = y - py0;
    return {px0 + dx * c - dy * s, py0 + dx * s + dy * c};
  }
  // Every pixel whose centre, turned back into the figure, the test accepts
  // (the test sees figure coordinates in the box [l, r] x [t, b]).
  template <class F>
  void fill(double l, double t, double r, double b, uint32_t c, F&& test) {
    // Turns the four corners of the box and takes the upright rectangle round them as the pixels
    // to visit. Going from pixels back to the figure, instead of from the figure to pixels, leaves
    // no holes in a turned shape.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [cx, cy] : {std::pair{l, t}, {r, t}, {l, b}, {r, b}}) {
      auto [x, y] = turn(cx, cy);
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // The extra pixel on each side makes up for the fraction lost in the cast. The limits are held
    // to the frame so that a large part outside it costs no visits.
    for (int y = std::max(0, static_cast<int>(y0) - 1); y <= std::min(fh - 1, static_cast<int>(y1) + 1); ++y)
      for (int x = std::max(0, static_cast<int>(x0) - 1); x <= std::min(fw - 1, static_cast<int>(x1) + 1); ++x) {
        // The half moves from the pixel's corner to its centre, so a part takes a pixel when it
        // covers the middle of it.
        auto [u, v] = unturn(x + 0.5, y + 0.5);
        if (test(u, v)) blend(x, y, c);
      }
  }
  void ellipse(double cx, double cy, double rx, double ry, uint32_t c) {
    // Keeps the divisions in the test away from a zero radius when a part scales down to nothing
    // on a small sprite.
    rx = std::max(rx, 0.6), ry = std::max(ry, 0.6);
    fill(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](double x, double y) {
      double dx = (x - cx) / rx, dy = (y - cy) / ry;
      return dx * dx + dy * dy <= 1;
    });
  }
  void line(double x1, double y1, double x2, double y2, double width, uint32_t c) {
    // The half width never drops under 0.6, so a line is at least 1.2 pixels thick. That is more
    // than the step between pixel centres, so thin level or upright lines have no gaps.
    double len2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1), hw = std::max(0.6, width / 2);
    fill(std::min(x1, x2) - hw, std::min(y1, y2) - hw, std::max(x1, x2) + hw, std::max(y1, y2) + hw, c,
         [&](double x, double y) {
           // u is where the pixel falls along the segment, 0 at the first end and 1 at the second.
           // Clamping it measures pixels beyond an end from that end, which rounds the caps. When
           // both ends are the same point u stays 0 and the line becomes a dot.
           double u = len2 > 0 ? std::clamp(((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / len2, 0.0, 1.0) : 0;
           double dx = x - (x1 + u * (x2 - x1)), dy = y - (y1 + u * (y2 - y1));
           return dx * dx + dy * dy <= hw * hw;
         });
  }
  void rect_fill(double l, double t, double r, double b, uint32_t c) {
    fill(l, t, r, b, c, [&](double x, double y) { return x >= l && x <= r && y >= t && y <= b; });
  }
  void polygon(const std::vector<std::pair<double, double>>& p, uint32_t c) {
    // Only the bounds are found here; polygon_contains decides each pixel, so the points may go
    // round in either direction and the shape may be concave.
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    for (auto [x, y] : p) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    fill(l, t, r, b, c, [&](double x, double y) { return polygon_contains(p, x, y); });
  }
  // A dark line round everything drawn so far, on its own outer pixels.
  void outline(uint32_t ink, int width) {
    // Pixels with an alpha over 100 count as solid, so the 200 of a biped's wings and the 235 of a
    // blob get a line, while fainter ones do not.
    std::vector<unsigned char> solid(px.size());
    for (size_t i = 0; i < px.size(); ++i) solid[i] = (px[i] >> 24) > 100;
    // Points beyond the frame count as empty, so a figure that touches the border is closed with a
    // line there too.
    auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < fw && y < fh && solid[static_cast<size_t>(y * fw + x)]; };
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x) {
        if (!on(x, y)) continue;
        bool edge = false;
        // Looks up to width steps left, right, up and down for an empty pixel. The ink goes on the
        // figure's own pixels, not round them, so the silhouette does not grow; the price is that
        // a part two pixels thick turns wholly to ink.
        for (int d = 1; d <= width && !edge; ++d) edge = !on(x - d, y) || !on(x + d, y) || !on(x, y - d) || !on(x, y + d);
        if (edge) px[static_cast<size_t>(y * fw + x)] = ink;
      }
  }
};

struct Box {
  // Pixel edges, with r and b naming the last column and row inside the box. That is why the size
  // adds 1: l = 0 and r = 15 give a width of 16 and a centre of 8, the border between columns 7
  // and 8.
  double l, t, r, b;
  double w() const { return r - l + 1; }
  double h() const { return b - t + 1; }
  double cx() const { return (l + r + 1) / 2; }
  double cy() const { return (t + b + 1) / 2; }
};

// How the body is held in one frame.
struct Pose {
  State state;
  // draw_figure sets this to frame / frames, so it stays below 1 and the step from the last frame
  // back to the first is as large as the others. Four frames give 0, 0.25, 0.5 and 0.75, and
  // wave() then gives 1, 0, -1, 0.
  double phase;  // 0 to 1 over the sprite's frames
  int frame;
  // One swing over the frames, starting at its top so that two frames differ.
  double wave() const { return std::cos(phase * 2 * M_PI); }
};

// Two eyes looking the way the figure faces (right), in the mood of its state.
void eyes(Pen& p, const Pose& pose, double x, double y, double gap, double rad, unsigned col) {
  // gap is the distance from x to each eye, so the eyes stand twice that far apart. col is the
  // figure's colour and is used for the brows alone.
  rad = std::max(rad, 1.6);  // smaller, a pupil leaves no white round it
  uint32_t brow = from_rgb(col, 0.3);
  for (double side : {-1.0, 1.0}) {
    double ex = x + side * gap;
    // Crosses replace the whole eye, so nothing below runs for a dead figure.
    if (pose.state == State::Dead) {
      p.line(ex - rad, y - rad, ex + rad, y + rad, std::max(1.0, rad * 0.5), kPupil);
      p.line(ex - rad, y + rad, ex + rad, y - rad, std::max(1.0, rad * 0.5), kPupil);
      continue;
    }
    // An idle figure blinks on frames 3, 7, 11 and so on, which means that a sprite with fewer
    // than four frames keeps its eyes open. A hurt one squints on odd frames.
    bool blink = pose.state == State::Idle && pose.frame % 4 == 3;
    bool squint = pose.state == State::Hurt && pose.frame % 2;
    if (blink || squint) {
      p.ellipse(ex, y, rad, rad * 0.45, kWhite);
      p.line(ex - rad, y, ex + rad, y, std::max(1.0, rad * 0.45), kPupil);
      continue;
    }
    p.ellipse(ex, y, rad, rad * (pose.state == State::Hurt ? 1.2 : 1.0), kWhite);
    // Pain shrinks the pupil while the white above grows taller, which reads as shock.
    double pr = rad * (pose.state == State::Hurt ? 0.3 : 0.55);
    // At rest the pupil drifts from side to side with the swing; in the other states it is held
    // forward, to the right.
    double look = pose.state == State::Idle ? rad * 0.3 * pose.wave() : rad * 0.35;
    p.ellipse(ex + look, y + (pose.state == State::Attack ? rad * 0.1 : 0), pr, pr, kPupil);
    if (pose.state == State::Attack)  // angry brows, low at the middle
      p.line(ex - side * rad * 1.1, y - rad * 0.8, ex + side * rad * 0.9, y - rad * 1.6, std::max(1.0, rad * 0.45), brow);
  }
}

// A mouth: shut in a line, open when it attacks or talks.
void mouth(Pen& p, const Pose& pose, double x, double y, double w) {
  // The width is raised first because the height, the teeth and the line's thickness are all
  // worked out from it.
  w = std::max(w, 2.0);
  // Talking opens on even frames and shuts on odd ones, so two frames are enough to show speech;
  // an attack or a hit keeps the mouth open throughout.
  bool open = pose.state == State::Attack || pose.state == State::Hurt || (pose.state == State::Talk && pose.frame % 2 == 0);
  if (open) {
    // An attack opens it by 0.45 to 0.6 of the width, widest at the ends of the swing. Under 6
    // pixels of width the fangs are left out, as they would fill the mouth.
    double oh = w * (pose.state == State::Attack ? 0.45 + 0.15 * std::abs(pose.wave()) : 0.35);
    p.ellipse(x, y, w / 2, oh / 2, kMouth);
    if (pose.state == State::Attack && w >= 6)
      for (double side : {-1.0, 1.0})
        p.polygon({{x + side * w * 0.3, y - oh / 2}, {x + side * w * 0.1, y - oh / 2}, {x + side * w * 0.2, y}}, kTooth);
  } else {
    p.line(x - w / 2, y, x + w / 2, y + (pose.state == State::Dead ? w * 0.15 : 0), std::max(1.0, w * 0.12), kMouth);
  }
}

struct Traits {
  bool ears = false, horns = false, wings = false, tail = false, spikes = false, hair = false;
};

// The flags are set independently, so one name can earn several: "boss" gives both horns and hair.
// The patterns match anywhere in the name. They are compiled on each call, which read_name keeps
// rare by remembering its last answer.
Traits traits_of(const std::string& n) {
  auto has = [&](const char* re) { return std::regex_search(n, std::regex(re, std::regex::icase)); };
  Traits t;
  t.ears = has("gumi|bear|cat|mole|sheep|troll|rabbit|bunny");
  t.horns = has("dragon|devil|demon|grib|boss|monster|cursed");
  // The lookahead drops the wings when "dragon" is followed at once by "mini2" or "minidown".
  t.wings = has("dragon(?!mini2|minidown)|para|bat|fairy|cirno|angel");
  t.tail = has("dragon|cat|monster");
  t.spikes = has("spiky|mini1|spike|hungry|cursed");
  t.hair = has("yuyuko|cirno|puppet|boss|ninja|warrior|soldier|npc|jones");
  return t;
}

// Stands on two legs; arms and legs move with the state.
void draw_biped(Pen& p, const Box& bx, const Pose& pose, unsigned col, const Traits& tr) {
  // The order of the parts is what hides their joints: limbs and wings come first, the body covers
  // the hips and shoulders, the head covers the roots of ears and horns, and the face goes on
  // last. Moving a part changes what covers it.
  double W = bx.w(), H = bx.h(), cx = bx.cx(), wv = pose.wave();
  uint32_t body = from_rgb(col), limb = from_rgb(col, 0.78), skin = toward_white(col, 0.45), dark = from_rgb(col, 0.45);
  // Only the upper body bobs. The feet are placed from the box's bottom, so the figure breathes
  // without sliding on the ground.
  double bob = pose.state == State::Idle || pose.state == State::Talk ? H * 0.015 * wv : 0;
  // Ears or horns push the head down by half its radius. Horn tips stand 1.5 radii above the
  // head's middle, which is then exactly the top of the box when there is no bob.
  double hr = std::min(W * 0.3, H * 0.16), top = bx.t + (tr.horns || tr.ears ? hr * 0.5 : 0);
  double hy = top + hr + bob, neck = hy + hr * 0.9, hip = bx.t + H * 0.68 + bob, foot = bx.b;
  // The three leans pivot at the feet, so the figure tips without leaving the ground. A dash leans
  // forward, a hit rocks from one side to the other on alternate frames, and a beaten figure hangs
  // at a steeper angle.
  if (pose.state == State::Dash) p.angle = 0.18, p.px0 = cx, p.py0 = foot;
  if (pose.state == State::Hurt) p.angle = -0.12 * (pose.frame % 2 ? 1 : -1), p.px0 = cx, p.py0 = foot;
  if (pose.state == State::Dead) p.angle = 0.35, p.px0 = cx, p.py0 = foot;
  double lw = std::max(2.0, W * 0.14), aw = std::max(1.5, W * 0.11);
  // Legs: a stride when moving, apart when standing.
  double stride = pose.state == State::Dash ? W * 0.28 * wv : pose.state == State::Attack ? W * 0.12 : W * 0.04 * wv;
  p.line(cx - W * 0.1, hip, cx - W * 0.16 - stride, foot - lw / 2, lw, limb);
  p.line(cx + W * 0.1, hip, cx + W * 0.16 + stride, foot - lw / 2, lw, limb);
  // Arms, behind the body's outline at the shoulders.
  double sy = neck + H * 0.05, sx = W * 0.24;
  double lx, ly, rx, ry;
  // Chooses where the hands end; the shoulders stay where they are. They go forward in an attack,
  // up beside the head when hurt or dead, out to the sides in a dash, and hang by the hips
  // otherwise, with one hand raised on alternate steps in a talk.
  switch (pose.state) {
    case State::Attack:
      lx = cx - W * 0.45, ly = sy - H * 0.12 * (1 + wv), rx = cx + W * 0.5, ry = sy - H * 0.06 + H * 0.1 * wv;
      break;
    case State::Hurt:
    case State::Dead: lx = cx - W * 0.46, ly = bx.t + H * 0.08, rx = cx + W * 0.46, ry = bx.t + H * 0.12; break;
    case State::Dash: lx = cx - W * 0.4 - W * 0.1 * wv, ly = sy + H * 0.12, rx = cx + W * 0.4 + W * 0.1 * wv, ry = sy + H * 0.08; break;
    case State::Talk: lx = cx - W * 0.42, ly = hip - H * 0.06, rx = cx + W * 0.48, ry = sy - H * 0.04 * (pose.frame % 2); break;
    default: lx = cx - W * 0.42, ly = hip - H * 0.04 + H * 0.02 * wv, rx = cx + W * 0.42, ry = hip - H * 0.04 - H * 0.02 * wv;
  }
  p.line(cx - sx, sy, lx, ly, aw, limb);
  p.line(cx + sx, sy, rx, ry, aw, limb);
  double hand = std::max(1.2, aw * 0.7);
  p.ellipse(lx, ly, hand, hand, skin), p.ellipse(rx, ry, hand, hand, skin);
  if (tr.wings) {
    double flap = H * 0.12 * wv;
    for (double side : {-1.0, 1.0})
      p.polygon({{cx + side * W * 0.1, neck + H * 0.04}, {cx + side * W * 0.5, neck - H * 0.06 + flap},
                 {cx + side * W * 0.42, hip - H * 0.06 + flap}},
                with_alpha(toward_white(col, 0.6), 200));
  }
  // Body and head.
  p.ellipse(cx, (neck + hip) / 2, W * 0.28, (hip - neck) / 2 + 1, body);
  p.ellipse(cx, (neck + hip) / 2 + (hip - neck) * 0.12, W * 0.15, (hip - neck) * 0.28, toward_white(col, 0.25));
  if (tr.ears)
    for (double side : {-1.0, 1.0}) p.ellipse(cx + side * hr * 0.75, hy - hr * 0.8, hr * 0.38, hr * 0.38, body);
  if (tr.horns)
    for (double side : {-1.0, 1.0})
      p.polygon({{cx + side * hr * 0.3, hy - hr * 0.7}, {cx + side * hr * 0.8, hy - hr * 0.5}, {cx + side * hr * 0.75, hy - hr * 1.5}},
                toward_white(col, 0.7));
  p.ellipse(cx, hy, hr, hr, skin);
  if (tr.hair) p.fill(cx - hr, hy - hr, cx + hr, hy - hr * 0.25, dark, [&](double x, double y) {
    double dx = (x - cx) / hr, dy = (y - hy) / hr;
    return dx * dx + dy * dy <= 1;
  });
  eyes(p, pose, cx + hr * 0.12, hy + hr * 0.05, hr * 0.42, hr * 0.27, col);
  mouth(p, pose, cx + hr * 0.12, hy + hr * 0.58, hr * 0.6);
}

// A round body on two feet, eyes taking most of its front.
void draw_critter(Pen& p, const Box& bx, const Pose& pose, unsigned col, const Traits& tr) {
  // The feet, arms, spikes, wings, ears and horns are drawn before the body, which then hides
  // their inner ends; belly, eyes and mouth follow on top of it.
  double W = bx.w(), H = bx.h(), cx = bx.cx(), wv = pose.wave();
  uint32_t body = from_rgb(col), limb = from_rgb(col, 0.7);
  bool dead = pose.state == State::Dead;
  if (pose.state == State::Dash) p.angle = 0.15 * wv, p.px0 = cx, p.py0 = bx.b;
  // Positive squash lowers the body and widens it by less than a third as much, so it seems to
  // keep its bulk. Death holds it at 0.3, a clearly flattened shape.
  double squash = pose.state == State::Idle ? 0.05 * wv : dead ? 0.3 : 0;
  // At rest the body's middle sits 0.14 + 0.36 = 0.5 of the height above the bottom, leaving room
  // for the feet below. The longest spike reaches 1.35 radii, 0.486 of the height, so it still
  // fits above. A dead body has no feet under it and rests on the floor.
  double rx = W * 0.44 * (1 + squash * 0.3), ry = H * 0.36 * (1 - squash), by = bx.b - (dead ? 0 : H * 0.14) - ry;
  double fw = std::max(1.5, W * 0.16), step = pose.state == State::Dash || pose.state == State::Idle ? W * 0.08 * wv : 0;
  // On its back when beaten: feet in the air.
  double fy = dead ? by - ry * 0.95 : bx.b - H * 0.08;
  for (double side : {-1.0, 1.0}) p.ellipse(cx + side * W * 0.22 + side * step, fy, fw, H * 0.08 + 0.5, limb);
  // Little arms: out at rest, up when it attacks or is hit.
  double up = pose.state == State::Attack || pose.state == State::Hurt ? H * 0.3 : 0;
  for (double side : {-1.0, 1.0})
    p.line(cx + side * rx * 0.8, by + ry * 0.1, cx + side * W * 0.5, by + ry * 0.35 - up + H * 0.04 * wv * side,
           std::max(1.5, W * 0.1), limb);
  if (tr.spikes)
    for (int i = 0; i < 5; ++i) {
      // Five spikes fan from 27 to 153 degrees over the upper side, with the third pointing
      // straight up. The base sits on the body's rim and the tip 1.35 radii out.
      double a = M_PI * (0.15 + 0.175 * i), sx = cx - std::cos(a) * rx, sy = by - std::sin(a) * ry;
      p.polygon({{sx - W * 0.06, sy + H * 0.03}, {sx + W * 0.06, sy + H * 0.03},
                 {cx - std::cos(a) * rx * 1.35, by - std::sin(a) * ry * 1.35}},
                toward_white(col, 0.75));
    }
  if (tr.wings)  // little wings that beat over the frames
    for (double side : {-1.0, 1.0})
      p.polygon({{cx + side * rx * 0.5, by - ry * 0.3}, {cx + side * W * 0.5, by - ry * (0.9 + 0.4 * wv)},
                 {cx + side * W * 0.48, by - ry * 0.2}},
                toward_white(col, 0.7));
  if (tr.ears)
    for (double side : {-1.0, 1.0}) p.ellipse(cx + side * rx * 0.6, by - ry * 0.85, rx * 0.28, ry * 0.32, body);
  if (tr.horns)
    for (double side : {-1.0, 1.0})
      p.polygon({{cx + side * rx * 0.25, by - ry * 0.8}, {cx + side * rx * 0.65, by - ry * 0.65}, {cx + side * rx * 0.55, by - ry * 1.3}},
                toward_white(col, 0.7));
  p.ellipse(cx, by, rx, ry, body);
  p.ellipse(cx + rx * 0.1, by + ry * 0.35, rx * 0.5, ry * 0.4, toward_white(col, 0.25));
  eyes(p, pose, cx + rx * 0.12, by - ry * 0.2, rx * 0.38, std::min(rx, ry) * 0.3, col);
  mouth(p, pose, cx + rx * 0.12, by + ry * 0.38, rx * 0.5);
}

// A dome of goo with a shine, stubs that reach out when it attacks.
void draw_blob(Pen& p, const Box& bx, const Pose& pose, unsigned col) {
  double W = bx.w(), H = bx.h(), cx = bx.cx(), wv = pose.wave();
  // The same amount widens the dome and lowers it, so it wobbles like something soft. An attack
  // swings it further than rest does.
  double sq = pose.state == State::Attack ? 0.12 * wv : 0.07 * wv;
  // The dome is the upper half of an ellipse whose middle lies on the bottom edge of the box. The
  // added 1 is there because bx.b names the last row, not the edge under it.
  double rx = W * 0.46 * (1 + sq), ry = H * 0.8 * (1 - sq), by = bx.b + 1;
  uint32_t body = with_alpha(from_rgb(col), 235);
  double reach = pose.state == State::Attack ? W * 0.1 : 0;
  for (double side : {-1.0, 1.0})
    p.ellipse(cx + side * (rx * 0.85 + reach), bx.b - H * 0.12, W * 0.1 + reach * 0.5, H * 0.1 + 0.5, body);
  // The test needs its own y limit, as an ellipse alone would accept points below the ground line
  // as well.
  p.fill(cx - rx, by - ry, cx + rx, by, body, [&](double x, double y) {
    double dx = (x - cx) / rx, dy = (y - by) / ry;
    return y <= by && dx * dx + dy * dy <= 1;
  });
  p.ellipse(cx - rx * 0.45, by - ry * 0.7, rx * 0.16, ry * 0.1, with_alpha(kWhite, 200));
  double ey = by - ry * 0.55;
  eyes(p, pose, cx + rx * 0.05, ey, rx * 0.32, std::min(rx * 0.22, ry * 0.22), col);
  mouth(p, pose, cx + rx * 0.05, ey + ry * 0.3, rx * 0.45);
}

// Side view facing right: body, neck and head, four legs, tail, wings, horns.
void draw_beast(Pen& p, const Box& bx, const Pose& pose, unsigned col, const Traits& tr) {
  double W = bx.w(), H = bx.h(), cx = bx.cx(), cy = bx.cy(), wv = pose.wave();
  uint32_t body = from_rgb(col), limb = from_rgb(col, 0.75), belly = toward_white(col, 0.4), wing = from_rgb(col, 0.6);
  bool dash = pose.state == State::Dash, dead = pose.state == State::Dead;
  // A dash turns the body about its middle, since its feet are off the ground; a beaten one turns
  // about the ground under it.
  if (dash) p.angle = 0.12, p.px0 = cx, p.py0 = cy;
  if (dead) p.angle = 0.25, p.px0 = cx, p.py0 = bx.b;
  // An attack lowers body and head but not the feet, which are placed from the box's bottom, so
  // the legs shorten into a crouch. It is deepest at the start of the swing.
  double crouch = pose.state == State::Attack ? H * 0.05 * (1 + wv) : dash ? H * 0.06 : 0;
  double bodyx = cx - W * 0.06, bodyy = cy + H * 0.1 + crouch, brx = W * 0.3, bry = H * 0.2;
  // Legs first, so the body covers their tops.
  double lw = std::max(2.0, W * 0.08), legtop = bodyy + bry * 0.4, swing = dash ? W * 0.1 : W * 0.04;
  int k = 0;
  for (double lx : {-0.22, -0.1, 0.12, 0.22}) {
    // Neighbouring legs swing opposite ways, so the front pair and the back pair each show one leg
    // forward and one back. The top end stays fixed on the body; only the foot moves.
    double s = (k++ % 2 ? 1 : -1) * swing * wv, fx = bodyx + W * lx + s;
    // In a dash the feet are tucked up under the body instead of reaching the ground.
    double fy = dash ? legtop + H * 0.15 : bx.b - lw / 2;
    p.line(bodyx + W * lx, legtop, fx, fy, lw, limb);
  }
  // Tail from the back to a spade at the left edge.
  if (tr.tail) {
    double tx = bx.l + W * 0.06, ty = bodyy - H * 0.1 + H * 0.08 * wv;
    p.line(bodyx - brx * 0.9, bodyy, (bodyx - brx + tx) / 2, bodyy + H * 0.06, std::max(2.0, W * 0.07), body);
    p.line((bodyx - brx + tx) / 2, bodyy + H * 0.06, tx, ty, std::max(1.5, W * 0.05), body);
    p.polygon({{tx, ty - H * 0.07}, {tx - W * 0.06, ty}, {tx, ty + H * 0.07}, {tx + W * 0.04, ty}}, toward_white(col, 0.6));
  }
  // Wings up and down with the frames; swept back in a dash, folded when beaten.
  if (tr.wings) {
    // In the usual beat the wing tips go from 0.2 of the height below the box's top at wave 1 to
    // the top itself at wave -1. A dash or a defeat fixes them relative to the body, so they no
    // longer beat.
    double tip = dead ? bodyy - H * 0.05 : dash ? bodyy - H * 0.25 : bx.t + H * 0.2 * (0.5 + 0.5 * wv);
    double root = bodyx + (dash ? -W * 0.1 : 0), span = dash ? 0.4 : 0.3;
    // Spread skin between three finger bones, scalloped at the trailing edge.
    std::pair<double, double> a{root - W * span, tip + H * 0.04}, m{root - W * 0.05, tip - H * 0.02},
        z{root + W * 0.16, tip + H * 0.06};
    // The points between the finger tips lie halfway and then 0.14 or 0.12 of the height lower,
    // and those dips make the scallops. The order runs round the rim from the back of the root to
    // its front, so a new point must go in its place.
    p.polygon({{root - W * 0.14, bodyy - bry * 0.4}, a, {(a.first + m.first) / 2, (a.second + m.second) / 2 + H * 0.14}, m,
               {(m.first + z.first) / 2, (m.second + z.second) / 2 + H * 0.12}, z, {root + W * 0.12, bodyy - bry * 0.4}},
              wing);
    for (auto [fx, fy] : {a, m, z}) p.line(root, bodyy - bry * 0.5, fx, fy, std::max(1.0, W * 0.02), from_rgb(col, 0.4));
  }
  p.ellipse(bodyx, bodyy, brx, bry, body);
  p.ellipse(bodyx + W * 0.02, bodyy + bry * 0.45, brx * 0.7, bry * 0.4, belly);
  if (tr.spikes)
    for (int i = 0; i < 4; ++i) {
      double sx = bodyx - brx * 0.6 + i * brx * 0.4;
      p.polygon({{sx - W * 0.04, bodyy - bry * 0.8}, {sx + W * 0.04, bodyy - bry * 0.8}, {sx, bodyy - bry * 1.6}},
                toward_white(col, 0.75));
    }
  // Neck and head, low and forward to strike.
  double hx = cx + W * 0.3, hy = bx.t + H * 0.3 + crouch + (pose.state == State::Attack ? H * 0.08 * (1 + wv) : 0);
  if (dash) hx = cx + W * 0.34, hy = bodyy - H * 0.08;
  double hrx = W * 0.13, hry = H * 0.13;
  p.line(bodyx + brx * 0.6, bodyy - bry * 0.3, hx - hrx * 0.3, hy, std::max(2.0, W * 0.1), body);
  if (tr.horns)
    for (double off : {-0.5, -0.15})
      p.polygon({{hx + hrx * off - hrx * 0.2, hy - hry * 0.6}, {hx + hrx * off + hrx * 0.2, hy - hry * 0.6},
                 {hx + hrx * off - hrx * 0.6, hy - hry * 1.8}},
                toward_white(col, 0.7));
  p.ellipse(hx, hy, hrx, hry, body);
  p.ellipse(hx + hrx * 0.85, hy + hry * 0.25, hrx * 0.55, hry * 0.5, body);  // snout
  eyes(p, pose, hx + hrx * 0.1, hy - hry * 0.3, hrx * 0.35, std::min(hrx, hry) * 0.3, col);
  if (pose.state == State::Attack) {
    p.ellipse(hx + hrx * 1.1, hy + hry * 0.55, hrx * 0.45, hry * 0.3, kMouth);
    // The breath is a fixed orange, whatever the figure's colour. Its middle is held two pixels
    // inside the right edge so that it still shows on a narrow sprite.
    p.ellipse(std::min(bx.r - 2, hx + hrx * 1.6), hy + hry * 0.55, hrx * 0.35 * (1 + 0.5 * std::abs(wv)), hry * 0.3,
              with_alpha(toward_white(0xffa020, 0.4), 220));
  } else {
    mouth(p, pose, hx + hrx * 0.9, hy + hry * 0.5, hrx * 0.7);
  }
}

// A fish facing right: tall like a sunfish when the sprite is tall, fins for limbs.
void draw_fish(Pen& p, const Box& bx, const Pose& pose, unsigned col) {
  double W = bx.w(), H = bx.h(), cx = bx.cx(), cy = bx.cy(), wv = pose.wave();
  uint32_t body = from_rgb(col), fin = from_rgb(col, 0.65), belly = toward_white(col, 0.45);
  // A sprite of 40 by 60 is tall, as 60 is more than 52; one of 40 by 50 is drawn as an ordinary
  // long fish. The choice changes the body's proportions, the fins, the tail and the way it lies
  // when dead.
  bool tall = H > W * 1.3;
  // A long fish turns half a circle and floats belly up. A tall one only tilts, at 0.4 radians.
  if (pose.state == State::Dead) p.angle = tall ? 0.4 : M_PI, p.px0 = cx, p.py0 = cy;
  double rx = W * (tall ? 0.44 : 0.36), ry = H * (tall ? 0.3 : 0.34);
  // Zero for a dead fish, which stills fins and tail in their middle position.
  double flap = (pose.state == State::Dead ? 0 : 1) * wv;
  if (tall) {
    // Long fins above and below that sway; a short ruffled tail behind.
    p.polygon({{cx - rx * 0.5, cy - ry * 0.8}, {cx + rx * 0.2, cy - ry * 0.8}, {cx - rx * 0.35 + W * 0.12 * flap, bx.t}}, fin);
    p.polygon({{cx - rx * 0.5, cy + ry * 0.8}, {cx + rx * 0.2, cy + ry * 0.8}, {cx - rx * 0.35 - W * 0.12 * flap, bx.b}}, fin);
    p.polygon({{cx - rx * 0.8, cy - ry * 0.6}, {bx.l + W * 0.03, cy - ry * 0.5 + H * 0.02 * flap},
               {bx.l + W * 0.03, cy + ry * 0.5 + H * 0.02 * flap}, {cx - rx * 0.8, cy + ry * 0.6}},
              fin);
  } else {
    p.polygon({{cx - rx * 0.7, cy}, {bx.l, cy - H * 0.4 + H * 0.08 * flap}, {bx.l + W * 0.08, cy}, {bx.l, cy + H * 0.4 + H * 0.08 * flap}},
              fin);
    p.polygon({{cx - rx * 0.2, cy - ry * 0.8}, {cx + rx * 0.3, cy - ry * 0.8}, {cx - rx * 0.1, bx.t}}, fin);
  }
  p.ellipse(cx, cy, rx, ry, body);
  p.ellipse(cx + rx * 0.1, cy + ry * 0.4, rx * 0.7, ry * 0.35, belly);
  // A side fin that paddles.
  p.polygon({{cx, cy + ry * 0.05}, {cx - rx * 0.45, cy + ry * 0.1 - ry * 0.25 * flap}, {cx - rx * 0.4, cy + ry * 0.35}}, fin);
  double ex = cx + rx * 0.5, ey = cy - ry * (tall ? 0.35 : 0.25);
  eyes(p, pose, ex, ey, rx * 0.16, std::min(rx, ry) * 0.14, col);
  double mx = cx + rx * 0.88, my = cy + ry * 0.05;
  if (pose.state == State::Attack) p.ellipse(mx, my, rx * 0.14, ry * 0.09 * (1 + std::abs(wv)), kMouth);
  else p.line(mx - rx * 0.15, my, mx + rx * 0.05, my, std::max(1.0, rx * 0.05), kMouth);
}

// Body, head with beak, wings that beat over the frames.
void draw_bird(Pen& p, const Box& bx, const Pose& pose, unsigned col) {
  double W = bx.w(), H = bx.h(), cx = bx.cx(), cy = bx.cy(), wv = pose.wave();
  uint32_t body = from_rgb(col), wing = from_rgb(col, 0.7), beak = pack(240, 170, 40);
  double brx = W * 0.28, bry = H * 0.2, by = cy + H * 0.08;
  // A dead bird holds its wings slightly raised instead of beating them.
  double beat = pose.state == State::Dead ? 0.2 : wv;
  // The far wing, then the body, then the near wing over it.
  p.polygon({{cx - brx * 0.2, by - bry * 0.3}, {cx - W * 0.15, bx.t + H * (0.3 - 0.28 * beat)}, {cx + brx * 0.5, by - bry * 0.4}},
            from_rgb(col, 0.55));
  p.polygon({{bx.l + W * 0.04, by - bry * 0.4}, {cx - brx * 0.7, by - bry * 0.8}, {cx - brx * 0.7, by + bry * 0.3}}, wing);  // tail
  p.ellipse(cx, by, brx, bry, body);
  p.ellipse(cx + brx * 0.1, by + bry * 0.4, brx * 0.7, bry * 0.4, toward_white(col, 0.5));
  double hx = cx + brx * 0.95, hy = by - bry * 0.9, hr = std::min(W * 0.12, H * 0.2);
  p.ellipse(hx, hy, hr, hr, body);
  p.polygon({{hx + hr * 0.7, hy - hr * 0.3}, {hx + hr * 2.0, hy + hr * 0.1}, {hx + hr * 0.7, hy + hr * 0.5}}, beak);
  // beat carries the near wing's tip from 0.45 of the height above its root at 1 to the same
  // distance below it at -1. It is drawn after the body and crosses in front of it, while the far
  // wing was drawn before and shows from behind.
  p.polygon({{cx - brx * 0.5, by - bry * 0.2}, {cx - W * 0.05 - W * 0.12 * beat, by - bry * 0.2 - H * 0.45 * beat},
             {cx + brx * 0.6, by - bry * 0.1}},
            wing);
  eyes(p, pose, hx + hr * 0.2, hy - hr * 0.15, hr * 0.5, hr * 0.26, col);
  for (double side : {-0.3, 0.2}) p.line(cx + brx * side, by + bry, cx + brx * side, bx.b, std::max(1.0, W * 0.03), beak);
}

// Segments along a wave, the head at the top (tall) or right (wide).
void draw_worm(Pen& p, const Box& bx, const Pose& pose, unsigned col, bool head) {
  // len runs along the longer side and thick across it, so the rest of the code is written once
  // for both directions; tall picks the axis when a point is placed. A square counts as tall.
  bool tall = bx.h() >= bx.w();
  double len = tall ? bx.h() : bx.w(), thick = tall ? bx.w() : bx.h();
  // A sprite less than one and a half times as long as it is thick is taken for a single segment.
  // It gets a face only when head is set, which read_name does for names with "head" in them or
  // ending in 1.
  if (len < thick * 1.5) {
    // One segment of a worm made of many sprites: a ringed ball, the head with eyes.
    double cx = bx.cx(), cy = bx.cy(), rad = thick * 0.46;
    p.ellipse(cx, cy, rad, rad, from_rgb(col));
    p.ellipse(cx, cy, rad * 0.72, rad * 0.72, from_rgb(col, 0.85));
    p.ellipse(cx - rad * 0.1, cy - rad * 0.1, rad * 0.5, rad * 0.5, from_rgb(col));
    if (head) {
      eyes(p, pose, cx + rad * 0.1, cy - rad * 0.2, rad * 0.38, rad * 0.25, col);
      mouth(p, pose, cx + rad * 0.1, cy + rad * 0.4, rad * 0.5);
    }
    return;
  }
  // The count follows the proportions so that the balls overlap: 120 by 30 gives 4 * 2.2 = 8.8, so
  // 8 segments. The limits keep a short worm from breaking up and a very long one from costing too
  // much.
  int n = std::clamp(static_cast<int>(len / thick * 2.2), 4, 14);
  double rad = thick * 0.36;
  std::vector<std::pair<double, double>> at;
  for (int i = 0; i < n; ++i) {
    double u = n > 1 ? static_cast<double>(i) / (n - 1) : 0;  // 0 head, 1 tail
    // Segments start and end one radius inside the box. The sideways offset is a sine along the
    // body that moves on by one full turn over the frames, so the crawl loops without a jump.
    double along = rad + u * (len - 2 * rad), side = thick * 0.14 * std::sin(u * 5 + pose.phase * 2 * M_PI);
    at.emplace_back(tall ? bx.cx() + side : bx.r + 1 - along, tall ? bx.t + along : bx.cy() + side);
  }
  // From the tail to the head, so that each ball overlaps the one behind it and the head ends up
  // on top. The radius shrinks steadily from full size at the head to 0.6 at the tail.
  for (int i = n - 1; i >= 0; --i) {
    double k = 1.0 - 0.4 * i / std::max(1, n - 1);
    p.ellipse(at[i].first, at[i].second, rad * k * 1.1, rad * k * 1.1, i % 2 ? from_rgb(col, 0.85) : from_rgb(col));
  }
  auto [hx, hy] = at[0];
  eyes(p, pose, hx, hy - rad * 0.2, rad * 0.45, rad * 0.32, col);
  if (pose.state == State::Attack) p.line(hx, hy + rad * 0.6, hx + rad * 0.3, hy + rad * 1.4, 1, pack(220, 40, 60));
}

// One big eye: the lids follow opening and closing sprites, the pupil roams.
// How a sprite's eye lids move: open, shut, opening or closing over the frames.
enum class Lids { Open, Closed, Opening, Closing };

void draw_eye(Pen& p, const Box& bx, const Pose& pose, Lids lids, bool veins, unsigned col) {
  double cx = bx.cx(), cy = bx.cy(), rx = bx.w() * 0.48, ry = bx.h() * 0.46;
  // How much of the eye's height the lids leave free. With four frames an opening eye shows 0.1,
  // 0.325, 0.55 and 0.775; the phase stops short of 1, so the fully open eye is left to the sprite
  // that follows.
  double open = lids == Lids::Closed    ? 0.08
                : lids == Lids::Opening ? 0.1 + 0.9 * pose.phase
                : lids == Lids::Closing ? 1 - 0.9 * pose.phase
                                        : 1;
  uint32_t lid = from_rgb(col), lash = from_rgb(col, 0.4);
  p.ellipse(cx, cy, rx, ry, lid);
  double lens = ry * open;
  // The white is as wide at any opening, and its height at each column follows an ellipse scaled
  // by lens. What is left of the first ellipse round it reads as the lids.
  p.fill(cx - rx, cy - ry, cx + rx, cy + ry, kWhite, [&](double x, double y) {
    double dx = (x - cx) / (rx * 0.92);
    return std::abs(dx) < 1 && std::abs(y - cy) <= lens * 0.92 * std::sqrt(1 - dx * dx);
  });
  // With the lids this close there is no room for an iris, so a dark lash line is drawn across
  // instead. Closed eyes at 0.08 and the first opening frame at 0.1 both end here.
  if (open > 0.2) {
    double a = pose.phase * 2 * M_PI, ir = std::min(rx, ry) * 0.42;
    // The iris goes once round a small ellipse over the frames. Its vertical path shrinks with
    // lens, so it stays near the gap as the lids close.
    double ix = cx + std::cos(a) * rx * 0.3, iy = cy + std::sin(a) * lens * 0.25;
    // Repeats the test of the white, and disc applies it to iris, pupil and glint, so the lids cut
    // them off instead of letting them spill over.
    auto clip = [&](double x, double y) {
      double dx = (x - cx) / (rx * 0.92);
      return std::abs(dx) < 1 && std::abs(y - cy) <= lens * 0.92 * std::sqrt(1 - dx * dx);
    };
    auto disc = [&](double x0, double y0, double rr, uint32_t c) {
      p.fill(x0 - rr, y0 - rr, x0 + rr, y0 + rr, c, [&](double x, double y) {
        return (x - x0) * (x - x0) + (y - y0) * (y - y0) <= rr * rr && clip(x, y);
      });
    };
    if (veins)
      for (int i = 0; i < 4; ++i) {
        double va = i * M_PI / 2 + 0.4;
        p.line(cx + std::cos(va) * rx * 0.85, cy + std::sin(va) * lens * 0.8, cx + std::cos(va) * rx * 0.5,
               cy + std::sin(va) * lens * 0.5, 1, pack(220, 60, 70));
      }
    disc(ix, iy, ir, toward_white(mix_rgb(col, 0xd02020, 0.5), 0.1));
    disc(ix, iy, ir * 0.5, kPupil);
    disc(ix - ir * 0.3, iy - ir * 0.35, ir * 0.2, kWhite);
  } else {
    p.line(cx - rx * 0.9, cy, cx + rx * 0.9, cy, std::max(1.0, ry * 0.08), lash);
  }
}

// Lips round a dark mouth with teeth, opening and shutting over the frames.
void draw_mouth(Pen& p, const Box& bx, const Pose& pose, unsigned col) {
  double cx = bx.cx(), cy = bx.cy(), rx = bx.w() * 0.48, ry = bx.h() * 0.46;
  // The opening runs from 0.55 to 0.95 and does not shut fully. At its narrowest the gap is 0.88
  // of ry while upper and lower teeth take 0.35 + 0.3 = 0.65, so the two rows do not meet.
  double open = 0.55 + 0.4 * (0.5 + 0.5 * pose.wave());
  p.ellipse(cx, cy, rx, ry, from_rgb(col));
  p.ellipse(cx, cy, rx * 0.85, ry * 0.8 * open, kMouth);
  // One tooth for about every ten pixels of half width: a box 100 wide has rx = 48 and gets 4
  // teeth in each row. They share 1.5 rx evenly, so more teeth means narrower ones.
  int teeth = std::clamp(static_cast<int>(rx / 10), 3, 10);
  for (int i = 0; i < teeth; ++i) {
    double x0 = cx - rx * 0.75 + i * rx * 1.5 / teeth, x1 = x0 + rx * 1.5 / teeth, xm = (x0 + x1) / 2;
    double top = cy - ry * 0.8 * open, bot = cy + ry * 0.8 * open;
    p.polygon({{x0, top}, {x1, top}, {xm, top + ry * 0.35}}, kTooth);
    p.polygon({{x0, bot}, {x1, bot}, {xm, bot - ry * 0.3}}, kTooth);
  }
}

// A bat wing: arm and finger bones fanning from the root, the skin scalloped
// between the finger tips. `root_left`: the wing grows to the right.
void draw_wing(Pen& p, const Box& bx, const Pose& pose, unsigned col, bool root_left) {
  double W = bx.w(), H = bx.h();
  // Maps 0 at the root to 1 at the far tip and mirrors the whole wing for the other side, so the
  // points below are written once. Code that offsets by x directly, like the claw, has to flip the
  // sign itself.
  auto X = [&](double u) { return root_left ? bx.l + W * u : bx.r + 1 - W * u; };
  // Only the elbow and the two upper tips take the lift. The root and the lower tips stay, so the
  // wing flexes instead of sliding up and down.
  double lift = H * 0.04 * pose.wave();
  std::pair<double, double> root{X(0.04), bx.t + H * 0.55}, elbow{X(0.4), bx.t + H * 0.12 + lift};
  std::vector<std::pair<double, double>> tips = {
      {X(0.97), bx.t + H * 0.06 + lift}, {X(0.92), bx.t + H * 0.5 + lift}, {X(0.7), bx.t + H * 0.88}, {X(0.35), bx.t + H * 0.95}};
  // The outline goes root, elbow, tips from top to bottom with a sag between each two, then a last
  // point near the root. The order matters, as the polygon is filled by it.
  std::vector<std::pair<double, double>> skin = {root, elbow};
  for (size_t i = 0; i < tips.size(); ++i) {
    skin.push_back(tips[i]);
    if (i + 1 < tips.size()) {
      // The skin sags toward the elbow between two tips.
      double mx = (tips[i].first + tips[i + 1].first) / 2, my = (tips[i].second + tips[i + 1].second) / 2;
      // Pulls the midpoint 0.22 of the way to the elbow, which cuts a curve-like notch into the
      // trailing edge.
      skin.emplace_back(mx + (elbow.first - mx) * 0.22, my + (elbow.second - my) * 0.22);
    }
  }
  skin.emplace_back(X(0.1), bx.t + H * 0.8);
  p.polygon(skin, from_rgb(col));
  uint32_t bone = from_rgb(col, 0.45);
  double bw = std::max(2.0, H * 0.035);
  p.line(root.first, root.second, elbow.first, elbow.second, bw * 1.4, bone);
  for (auto [x, y] : tips) p.line(elbow.first, elbow.second, x, y, bw, bone);
  p.polygon({{elbow.first, elbow.second - H * 0.02}, {elbow.first + (root_left ? -1 : 1) * W * 0.05, elbow.second - H * 0.1},
             {elbow.first + (root_left ? 1 : -1) * W * 0.02, elbow.second}},
            toward_white(col, 0.7));  // the claw at the joint
}

// ---- glows ----

// The colours a glow is made of: a white-hot core in the colour, or for a dark
// orb a dark heart under a bright rim, so both read as light.
struct GlowInk {
  unsigned body, rim;
  bool dark;
};
GlowInk glow_ink(unsigned col) {
  // A dark colour lightened at the middle would look grey, not dark, so its rim is taken 0.8 of
  // the way to a light violet and the colour itself is kept for the heart.
  if (luma(col) < 60) return {col, mix_rgb(col, 0xa070ff, 0.8), true};
  return {col, col, false};
}

// Colour and cover of a glow at the normalised distance d from its middle
// (0 the middle, 1 its edge).
uint32_t glow_at(const GlowInk& ink, double d, double pulse) {
  // The dark heart fills 0.68 of the way out and is nearly opaque. Beyond it the rim starts
  // halfway to white and fades to its own colour at the edge, where its cover is about 0.3 of
  // full.
  if (ink.dark) {
    if (d < 0.68 + pulse) return with_alpha(from_rgb(ink.body), 250);
    double k = std::clamp((d - 0.68 - pulse) / 0.32, 0.0, 1.0);
    return with_alpha(toward_white(ink.rim, 0.5 * (1 - k)), 255 * (1 - 0.7 * k));
  }
  double core = 0.3 + pulse;
  // The middle is 0.9 of the way to white and the core's border 0.5; the outer part starts from
  // the same 0.5, so there is no visible seam. At the edge about 0.28 of the cover is left, enough
  // to show where the shot ends. pulse moves the seam and so makes the core throb.
  if (d < core) return with_alpha(toward_white(ink.body, 0.9 - 0.4 * d / core), 255);
  double k = std::clamp((d - core) / (1 - core), 0.0, 1.0);
  return with_alpha(toward_white(ink.body, 0.5 * (1 - k)), 255 * (1 - 0.72 * k * k));
}

bool is_horizontal(const Box& bx, const std::string& name) {
  // A clear shape decides by itself: 64 by 32 is horizontal whatever its name. For nearly square
  // boxes the name decides, and without a hint in it the beam is horizontal.
  if (bx.w() >= bx.h() * 1.6) return true;
  if (bx.h() >= bx.w() * 1.6) return false;
  static const std::regex vertical("ver|v(blue|green|red)?($|_)|onv$|laserv", std::regex::icase);
  return !std::regex_search(name, vertical);
}

// How deep each pixel lies in the mask, 0 at its edge and 1 at its deepest
// (two passes of 3-4 steps), so a glow of any shape has its heart in its middle.
std::vector<float> depth_in(const std::vector<unsigned char>& in, int fw, int fh) {
  // in must hold fw * fh entries and the frame at least one pixel, since the deepest value is read
  // from the result without a check.
  std::vector<float> d(static_cast<size_t>(fw * fh), 0);
  const float far = 1e9f;
  auto at = [&](int x, int y) -> float {
    // Outside the frame the depth is 0, so a mask that runs to the border has its edge there as
    // well.
    return x < 0 || y < 0 || x >= fw || y >= fh ? 0.f : d[static_cast<size_t>(y * fw + x)];
  };
  // Pixels of the mask start far away and the others at 0; the passes lower the first and leave
  // the second alone.
  for (size_t i = 0; i < d.size(); ++i) d[i] = in[i] ? far : 0;
  for (int y = 0; y < fh; ++y)
    for (int x = 0; x < fw; ++x) {
      float& v = d[static_cast<size_t>(y * fw + x)];
      // A straight step costs 3 and a diagonal 4, close to the true ratio of 1 to 1.41. This pass
      // brings in distances from the left and above, the next one from the right and below. Each
      // relies on neighbours already updated in its own scan direction, so the loops cannot be
      // reordered.
      if (v > 0) v = std::min({v, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
    }
  for (int y = fh - 1; y >= 0; --y)
    for (int x = fw - 1; x >= 0; --x) {
      float& v = d[static_cast<size_t>(y * fw + x)];
      if (v > 0) v = std::min({v, at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
    }
  float top = *std::max_element(d.begin(), d.end());
  // Divides by the deepest value to reach 1. In a full 5 by 5 mask the middle is 9 and the border
  // 3, giving 1 and 0.33. An empty mask has a top of 0 and is left as it is.
  if (top > 0)
    for (float& v : d) v /= top;
  return d;
}

// `depth`: the mask's own depths for a shape that is no ellipse; empty: a round glow.
void draw_glow(Pen& p, const Box& bx, const Pose& pose, unsigned col, const std::vector<float>& depth) {
  // When depths are given they are indexed by frame position without a bounds check, so the box
  // must lie inside the frame; blend would catch stray points only later.
  GlowInk ink = glow_ink(col);
  double cx = bx.cx(), cy = bx.cy(), rx = bx.w() / 2, ry = bx.h() / 2, pulse = 0.06 * pose.wave();
  for (int y = static_cast<int>(bx.t); y <= static_cast<int>(bx.b); ++y)
    for (int x = static_cast<int>(bx.l); x <= static_cast<int>(bx.r); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = std::sqrt(dx * dx + dy * dy);
      // Depth grows inward and d outward, hence the reversal. Pixels outside the mask have depth 0
      // and get the edge colour here; draw_figure leaves them out when it copies.
      if (!depth.empty()) d = 1 - depth[static_cast<size_t>(y * p.fw + x)];
      if (d <= 1.02) p.blend(x, y, glow_at(ink, std::min(d, 1.0), pulse));
    }
  if (!depth.empty()) return;
  // Rays that turn over the frames, on a glow big enough to show them.
  if (std::min(rx, ry) >= 7 && !ink.dark) {
    // The rays turn a quarter of a circle over the frames. As the four of them are a quarter
    // apart, the picture after the last frame equals the first and the loop has no jump.
    double a0 = pose.phase * M_PI / 2;
    for (int i = 0; i < 4; ++i) {
      double a = a0 + i * M_PI / 2;
      p.line(cx, cy, cx + std::cos(a) * rx * 0.95, cy + std::sin(a) * ry * 0.95, std::max(1.0, std::min(rx, ry) * 0.08),
             with_alpha(ink.dark ? toward_white(ink.rim, 0.3) : kWhite, 150));
    }
  }
}

void draw_beam(Pen& p, const Box& bx, const Pose& pose, unsigned col, bool horizontal) {
  GlowInk ink = glow_ink(col);
  double cx = bx.cx(), cy = bx.cy(), half = (horizontal ? bx.h() : bx.w()) / 2;
  for (int y = static_cast<int>(bx.t); y <= static_cast<int>(bx.b); ++y)
    for (int x = static_cast<int>(bx.l); x <= static_cast<int>(bx.r); ++x) {
      // 0 on the beam's middle line and 1 at its long edges. Scaling by 0.9 below leaves room for
      // the shimmer of 0.07, so the edges do not fade out completely.
      double across = std::abs((horizontal ? y + 0.5 - cy : x + 0.5 - cx) / half);
      double along = horizontal ? x : y;
      // A ripple about 14 pixels long, 2 * pi / 0.45. The phase moves it forward by exactly one
      // wave over the frames, so the beam seems to flow and still loops.
      double shimmer = 0.07 * std::sin(along * 0.45 - pose.phase * 2 * M_PI);
      p.blend(x, y, glow_at(ink, std::clamp(across * 0.9 + shimmer, 0.0, 1.0), 0.0));
    }
}

void draw_ring(Pen& p, const Box& bx, const Pose& pose, unsigned col, bool runes) {
  GlowInk ink = glow_ink(col);
  double cx = bx.cx(), cy = bx.cy(), rx = bx.w() / 2, ry = bx.h() / 2;
  for (int y = static_cast<int>(bx.t); y <= static_cast<int>(bx.b); ++y)
    for (int x = static_cast<int>(bx.l); x <= static_cast<int>(bx.r); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = std::sqrt(dx * dx + dy * dy);
      // The hoop's middle lies at 0.84 of the radius and it is 0.14 wide to each side, so it
      // covers 0.70 to 0.98 and stays within the box.
      double band = std::abs(d - 0.84) / 0.14;  // 0 on the hoop
      // dark is forced off so that the hoop is bright along its middle line; a dark colour lends
      // its rim tint instead of its body.
      if (band <= 1) p.blend(x, y, glow_at({ink.dark ? ink.rim : ink.body, ink.rim, false}, band, 0.0));
      if (runes && std::abs(d - 0.55) < 0.035) p.blend(x, y, with_alpha(toward_white(ink.rim, 0.4), 200));
    }
  if (runes)
    for (int i = 0; i < 8; ++i) {
      // Eight marks between the inner line at 0.55 and the hoop. They turn by one eighth of a
      // circle over the frames, which is their own spacing, so the loop closes.
      double a = i * M_PI / 4 + pose.phase * M_PI / 4;
      p.line(cx + std::cos(a) * rx * 0.58, cy + std::sin(a) * ry * 0.58, cx + std::cos(a) * rx * 0.7,
             cy + std::sin(a) * ry * 0.7, std::max(1.5, rx * 0.03), with_alpha(toward_white(ink.rim, 0.5), 220));
    }
}

void draw_bubble(Pen& p, const Box& bx, const Pose& pose, unsigned col) {
  // The wobble widens the bubble by up to 3 percent while lowering it by the same, and the other
  // way round half a cycle later.
  double cx = bx.cx(), cy = bx.cy(), wob = 0.03 * pose.wave(), rx = bx.w() / 2 * (1 + wob), ry = bx.h() / 2 * (1 - wob);
  for (int y = static_cast<int>(bx.t); y <= static_cast<int>(bx.b); ++y)
    for (int x = static_cast<int>(bx.l); x <= static_cast<int>(bx.r); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = std::sqrt(dx * dx + dy * dy);
      if (d > 1) continue;
      double rim = std::clamp((d - 0.72) / 0.28, 0.0, 1.0);
      // Squaring rim keeps the film thin until close to the edge: the cover is 60 inside 0.72 of
      // the radius, 105 halfway through the rim and 240 at the edge.
      p.blend(x, y, with_alpha(toward_white(col, 0.3 + 0.5 * rim), 60 + 180 * rim * rim));
    }
  p.ellipse(cx - rx * 0.38, cy - ry * 0.4, rx * 0.18, ry * 0.12, with_alpha(kWhite, 230));
}

// An explosion (or a splash) that spreads from the middle and fades out.
void draw_burst(Pen& p, const Box& bx, const Pose& pose, unsigned col, bool splash, bool smoke, int frames) {
  double cx = bx.cx(), cy = bx.cy(), rx = bx.w() / 2, ry = bx.h() / 2;
  // Counts to frames - 1, unlike the phase, because a burst plays to an end and does not loop: its
  // last frame has k = 1, fully spread and down to a fifth of its cover. A single frame takes
  // 0.35, a burst well under way.
  double k = frames > 1 ? static_cast<double>(pose.frame) / (frames - 1) : 0.35;
  double reach = 0.35 + 0.65 * k, fade = 1 - 0.8 * k;
  if (smoke) {
    // Soft puffs that drift apart, grow and thin out.
    for (int i = 0; i < 6; ++i) {
      // The first puff stays in the middle; the other five move outward as reach grows.
      double a = i * M_PI / 3 + 0.4, d = (i ? 0.45 : 0) * reach, r = std::min(rx, ry) * (0.3 + 0.25 * k);
      p.ellipse(cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d - ry * 0.15 * k, r, r,
                with_alpha(toward_white(mix_rgb(col, 0xb0b0b8, 0.6), 0.2 + 0.1 * (i % 2)), 170 * fade));
    }
    return;
  }
  if (splash) {
    p.ellipse(cx, cy + ry * 0.2, rx * 0.45 * (1 - 0.5 * k), ry * 0.3 * (1 - 0.5 * k), with_alpha(from_rgb(col), 230 * fade));
    for (int i = 0; i < 7; ++i) {
      // The angles run from 1.05 to 1.95 pi, the upper half of the circle as y runs down, so the
      // drops fly up in an arc. They get smaller from left to right, which keeps the spray from
      // looking regular.
      double a = M_PI * (1.05 + i * 0.15), rr = std::min(rx, ry) * (0.14 - 0.01 * i) * (1 - 0.4 * k);
      p.ellipse(cx + std::cos(a) * rx * reach * 0.85, cy + std::sin(a) * ry * reach * 0.85 + ry * 0.2, rr, rr,
                with_alpha(toward_white(col, 0.2), 240 * fade));
    }
    return;
  }
  unsigned hot = mix_rgb(col, 0xffe070, 0.35);
  for (int y = static_cast<int>(bx.t); y <= static_cast<int>(bx.b); ++y)
    for (int x = static_cast<int>(bx.l); x <= static_cast<int>(bx.r); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = std::sqrt(dx * dx + dy * dy);
      // Eight lobes round the rim: the edge swings between 0.64 and 1 of the reach. Adding k * 3
      // to the angle twists the lobes as the burst spreads.
      double a = std::atan2(dy, dx), edge = reach * (0.82 + 0.18 * std::cos(8 * a + k * 3));
      if (d > edge) continue;
      double u = d / edge;
      // A hollow forms in the middle as it spreads.
      if (u < k * 0.6) continue;
      uint32_t c = u < 0.45 ? toward_white(hot, 0.8 * (1 - k)) : from_rgb(u < 0.75 ? hot : col);
      p.blend(x, y, with_alpha(c, 255 * fade * (1 - 0.5 * u * u)));
    }
}

// A four-pointed blade with a hole in the middle, turning frame by frame.
void draw_blade(Pen& p, const Box& bx, const Pose& pose, unsigned col, int frames) {
  // The smaller side sets the radius, so the blade stays round in a box that is not square, and
  // the half pixel keeps its points off the border.
  double cx = bx.cx(), cy = bx.cy(), R = std::min(bx.w(), bx.h()) / 2 - 0.5;
  // A quarter turn over the frames brings the next point to where this one started, so the spin
  // loops.
  double turn = frames > 1 ? pose.phase * M_PI / 2 : 0;
  unsigned steel = mix_rgb(col, 0xb8c0cc, 0.6);
  const int points = 4;
  std::vector<std::pair<double, double>> star;
  for (int i = 0; i < points * 2; ++i) {
    // Even corners are points at full radius and odd ones the notches between them at 0.32.
    double a = turn + i * M_PI / points, rad = i % 2 ? R * 0.32 : R;
    star.emplace_back(cx + std::cos(a) * rad, cy + std::sin(a) * rad);
  }
  p.polygon(star, from_rgb(steel));
  // A lit edge down each point.
  for (int i = 0; i < points; ++i) {
    double a = turn + i * 2 * M_PI / points;
    p.line(cx + std::cos(a) * R * 0.2, cy + std::sin(a) * R * 0.2, cx + std::cos(a) * R * 0.9, cy + std::sin(a) * R * 0.9,
           std::max(1.0, R * 0.05), toward_white(steel, 0.6));
  }
  p.ellipse(cx, cy, R * 0.16, R * 0.16, 0);  // the hole: nothing
  // Blending can only add cover, so the hole is cut by writing zero into the pixels themselves.
  // That goes round blend and its frame check, hence the bounds in the condition. 0.0256 is 0.16
  // squared, the hole's radius as a share of R.
  for (int y = static_cast<int>(cy - R * 0.17); y <= static_cast<int>(cy + R * 0.17) + 1; ++y)
    for (int x = static_cast<int>(cx - R * 0.17); x <= static_cast<int>(cx + R * 0.17) + 1; ++x)
      if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= R * R * 0.0256 && x >= 0 && y >= 0 &&
          x < p.fw && y < p.fh)
        p.px[static_cast<size_t>(y * p.fw + x)] = 0;
}

// A sword standing point down: blade, guard, grip and pommel.
void draw_sword(Pen& p, const Box& bx, unsigned col) {
  // Takes no pose, so a sword looks the same in each of its frames. The guard lies a fifth of the
  // way down, with the grip above and the blade below.
  double W = bx.w(), H = bx.h(), cx = bx.cx(), guard = bx.t + H * 0.2;
  unsigned steel = mix_rgb(col, 0xc8d0dc, 0.7);
  p.polygon({{cx - W * 0.16, guard}, {cx + W * 0.16, guard}, {cx + W * 0.12, bx.b - H * 0.06}, {cx, bx.b}, {cx - W * 0.12, bx.b - H * 0.06}},
            from_rgb(steel));
  p.line(cx, guard + H * 0.02, cx, bx.b - H * 0.08, std::max(1.0, W * 0.04), toward_white(steel, 0.6));
  p.line(bx.l + W * 0.05, guard, bx.r - W * 0.05, guard, std::max(2.0, H * 0.025), pack(200, 160, 50));
  p.line(cx, bx.t + H * 0.05, cx, guard, std::max(2.0, W * 0.12), from_rgb(col, 0.6));
  p.ellipse(cx, bx.t + H * 0.045, W * 0.1, W * 0.1, pack(220, 180, 60));
}

// A framed picture of a face. A killer's face screams with its hands to its
// cheeks; the others stare, grieve or grin, by their name.
void draw_portrait(Pen& p, const Box& bx, const std::string& name, unsigned col, bool screams) {
  // Three pixels at least, so that a small picture still shows its frame.
  double W = bx.w(), H = bx.h(), edge = std::max(3.0, std::min(W, H) * 0.08);
  unsigned gold = mix_rgb(col, 0xc8a040, 0.7);
  p.fill(bx.l, bx.t, bx.r, bx.b, from_rgb(gold), [](double, double) { return true; });
  p.fill(bx.l + edge * 0.4, bx.t + edge * 0.4, bx.r - edge * 0.4, bx.b - edge * 0.4, from_rgb(gold, 0.7),
         [](double, double) { return true; });
  Box in{bx.l + edge, bx.t + edge, bx.r - edge, bx.b - edge};
  double iw = in.w(), ih = in.h(), cx = in.cx(), cy = in.cy();
  p.fill(in.l, in.t, in.r, in.b, from_rgb(col, 0.4), [](double, double) { return true; });
  // A swirling sky behind the face.
  for (int k = 0; k < 4; ++k) {
    double y0 = in.t + ih * (0.1 + 0.12 * k);
    for (double x = in.l; x < in.r; x += 1)
      p.ellipse(x, y0 + ih * 0.04 * std::sin((x - in.l) / iw * 6 + k), 0.8, std::max(0.8, ih * 0.015),
                with_alpha(toward_white(col, 0.2 + 0.1 * k), 200));
  }
  // The name picks the face, so one portrait keeps the same mood in all its frames and on each
  // run. The cast to unsigned char gives the same sum whether or not plain char is signed.
  unsigned hash = 0;
  for (char ch : name) hash = hash * 31 + static_cast<unsigned char>(ch);
  // 0 screams, 1 stares with larger eyes and a small round mouth, 2 grieves, 3 grins. Only a
  // deadly portrait gets 0; the others get 1 to 3.
  int mood = screams ? 0 : 1 + static_cast<int>(hash % 3);
  uint32_t skin = toward_white(col, 0.72), shade = from_rgb(col, 0.25);
  double rx = iw * 0.22, ry = ih * 0.32;
  if (screams)  // arms up from the bottom of the picture
    for (double side : {-1.0, 1.0})
      p.line(cx + side * rx * 1.6, in.b, cx + side * rx * 1.05, cy + ry * 0.15, std::max(2.0, iw * 0.07), from_rgb(col, 0.6));
  else
    p.ellipse(cx, in.b + ih * 0.05, iw * 0.32, ih * 0.22, from_rgb(col, 0.6));  // shoulders
  p.ellipse(cx, cy, rx, ry, skin);
  double ey = cy - ry * 0.25, gap = rx * 0.45, er = std::max(1.5, rx * (mood == 1 ? 0.26 : 0.2));
  for (double side : {-1.0, 1.0}) {
    double ex = cx + side * gap;
    if (mood == 0) {  // hollow eyes with a glint
      p.ellipse(ex, ey, er, er * 1.3, shade);
      p.ellipse(ex, ey - er * 0.3, std::max(1.2, er * 0.35), std::max(1.2, er * 0.35), kWhite);
    } else {
      p.ellipse(ex, ey, er, er, kWhite);
      p.ellipse(ex, ey + (mood == 2 ? er * 0.3 : 0), er * 0.5, er * 0.5, kPupil);
      // The inner end of the brow is the higher one, which reads as grief; the angry brows in eyes
      // slope the other way.
      if (mood == 2) p.line(ex - side * er, ey - er * 1.5, ex + side * er, ey - er * 1.1, std::max(1.0, er * 0.35), shade);
    }
  }
  double my = cy + ry * 0.45;
  switch (mood) {
    case 0: p.ellipse(cx, my, rx * 0.28, ry * 0.3, shade); break;
    case 1: p.ellipse(cx, my, rx * 0.15, ry * 0.12, shade); break;
    case 2:
      p.fill(cx - rx * 0.4, my - ry * 0.1, cx + rx * 0.4, my + ry * 0.1, shade, [&](double x, double y) {
        double u = (x - cx) / (rx * 0.4);
        // A thin curve that is highest in the middle and drops by 0.12 of ry at the ends, as y
        // grows downward: a mouth with its corners down.
        return std::abs(u) <= 1 && std::abs(y - (my - ry * 0.08 + ry * 0.12 * u * u)) <= std::max(0.8, ry * 0.04);
      });
      break;
    default:
      p.ellipse(cx, my, rx * 0.5, ry * 0.14, shade);
      p.rect_fill(cx - rx * 0.4, my - ry * 0.1, cx + rx * 0.4, my, kTooth);
  }
  if (screams)  // hands to the cheeks
    for (double side : {-1.0, 1.0}) p.ellipse(cx + side * rx * 0.95, cy + ry * 0.15, rx * 0.25, ry * 0.2, skin);
}

// A lumpy stone with craters, turning over its frames.
void draw_rock(Pen& p, const Box& bx, const Pose& pose, const std::string& name, unsigned col, int frames) {
  // The name decides the lumps and craters, so the frames of one rock show the same stone and
  // rocks with different names can differ.
  unsigned hash = 7;
  for (char ch : name) hash = hash * 131 + static_cast<unsigned char>(ch);
  double cx = bx.cx(), cy = bx.cy(), rx = bx.w() / 2 - 0.5, ry = bx.h() / 2 - 0.5;
  double turn = frames > 1 ? pose.phase * 2 * M_PI : 0;
  unsigned stone = mix_rgb(col, 0x8a8078, 0.5);
  std::vector<std::pair<double, double>> rim;
  for (int i = 0; i < 14; ++i) {
    // Two bits of the hash give each of the 14 corners one of four radii from 0.84 to 1. The turn
    // is added to the angle only when the corner is placed, so a lump keeps its size as it goes
    // round.
    double a = i * 2 * M_PI / 14, bump = 0.84 + 0.16 * (((hash >> (i % 16)) & 3) / 3.0);
    rim.emplace_back(cx + std::cos(a + turn) * rx * bump, cy + std::sin(a + turn) * ry * bump);
  }
  p.polygon(rim, from_rgb(stone));
  // Placed without the turn: the light stays at the upper left while rim and craters rotate under
  // it.
  p.ellipse(cx - rx * 0.2, cy - ry * 0.25, rx * 0.5, ry * 0.4, toward_white(stone, 0.15));  // lit from above
  for (int i = 0; i < 3; ++i) {
    // Each crater sits further out than the last and is smaller: 0.45, 0.57 and 0.69 of the
    // radius, with sizes of 0.16, 0.13 and 0.10.
    double a = turn + i * 2.1 + (hash % 7), r = 0.45 + 0.12 * i;
    double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r, s = std::min(rx, ry) * (0.16 - 0.03 * i);
    p.ellipse(x, y, s, s, from_rgb(stone, 0.7));
    p.ellipse(x - s * 0.25, y - s * 0.25, s * 0.6, s * 0.6, from_rgb(stone, 0.85));
  }
}

// A saucer with a glass dome and its pilot looking out; the lights round its
// rim run over the frames.
void draw_ufo(Pen& p, const Box& bx, const Pose& pose, unsigned col) {
  double W = bx.w(), H = bx.h(), cx = bx.cx();
  double rimy = bx.t + H * 0.62;
  p.ellipse(cx, bx.t + H * 0.42, W * 0.2, H * 0.38, with_alpha(toward_white(0x80d0ff, 0.3), 210));  // the dome
  double hr = std::min(W * 0.09, H * 0.2);
  p.ellipse(cx, bx.t + H * 0.38, hr, hr, pack(120, 210, 110));  // the pilot
  Pose look = pose;
  // The pilot keeps idle eyes whatever state the sprite's name gives, so a name with "attack" in
  // it does not change the face.
  look.state = State::Idle;
  eyes(p, look, cx, bx.t + H * 0.36, hr * 0.45, hr * 0.32, 0x60b060);
  p.ellipse(cx, rimy, W * 0.49, H * 0.22, from_rgb(col));
  p.ellipse(cx, rimy - H * 0.05, W * 0.4, H * 0.1, toward_white(col, 0.3));
  p.ellipse(cx, rimy + H * 0.2, W * 0.18, H * 0.1, from_rgb(col, 0.6));  // the underside
  for (int i = 0; i < 6; ++i) {
    double x = cx - W * 0.38 + i * W * 0.152;
    // Two of the six lamps are lit at a time, three apart. As the frame rises the lit ones move
    // one place to the left, and the pattern repeats after three frames.
    bool on = (i + pose.frame) % 3 == 0;
    p.ellipse(x, rimy + H * 0.06, std::max(1.2, W * 0.025), std::max(1.2, H * 0.05), on ? pack(255, 240, 120) : from_rgb(col, 0.5));
  }
}

// A stone block with spikes round its edge and a scowl; it bares its teeth
// once it drops (its later frames).
void draw_crusher(Pen& p, const Box& bx, const Pose& pose, unsigned col) {
  // s is a tenth of the shorter side. It is both the length of a spike and the margin by which the
  // block is drawn in, so the spikes stay inside the box and their bases meet the stone.
  double W = bx.w(), H = bx.h(), cx = bx.cx(), s = std::min(W, H) * 0.1;
  unsigned stone = mix_rgb(col, 0x9098a8, 0.5);
  for (int i = 0; i < 4; ++i) {  // spikes along the sides
    double y = bx.t + H * (0.2 + 0.2 * i), x = bx.l + W * (0.2 + 0.2 * i);
    p.polygon({{bx.l + s, y - s}, {bx.l, y}, {bx.l + s, y + s}}, toward_white(stone, 0.4));
    p.polygon({{bx.r + 1 - s, y - s}, {bx.r + 1, y}, {bx.r + 1 - s, y + s}}, toward_white(stone, 0.4));
    p.polygon({{x - s, bx.t + s}, {x, bx.t}, {x + s, bx.t + s}}, toward_white(stone, 0.4));
    p.polygon({{x - s, bx.b + 1 - s}, {x, bx.b + 1}, {x + s, bx.b + 1 - s}}, toward_white(stone, 0.4));
  }
  p.rect_fill(bx.l + s, bx.t + s, bx.r - s, bx.b - s, from_rgb(stone));
  p.rect_fill(bx.l + s * 1.8, bx.t + s * 1.8, bx.r - s * 1.8, bx.b - s * 1.8, toward_white(stone, 0.12));
  Pose mood = pose;
  // The frame number sets the mood here, not the name: frame 0 waits with a narrow mouth, and the
  // later ones get angry brows and a mouth more than twice as high.
  mood.state = pose.frame > 0 ? State::Attack : State::Idle;
  eyes(p, mood, cx, bx.t + H * 0.38, W * 0.18, std::min(W, H) * 0.1, stone);
  double my = bx.t + H * 0.68, mw = W * 0.5, mh = H * (mood.state == State::Attack ? 0.14 : 0.06);
  p.rect_fill(cx - mw / 2, my - mh / 2, cx + mw / 2, my + mh / 2, kMouth);
  int teeth = 5;
  for (int i = 0; i < teeth; ++i) {
    double x0 = cx - mw / 2 + i * mw / teeth, x1 = x0 + mw / teeth;
    // Upper and lower teeth meet on the mouth's middle line, so they grow with it and look
    // clenched in both moods.
    p.polygon({{x0, my - mh / 2}, {x1, my - mh / 2}, {(x0 + x1) / 2, my}}, kTooth);
    p.polygon({{x0, my + mh / 2}, {x1, my + mh / 2}, {(x0 + x1) / 2, my}}, kTooth);
  }
}

// The glowing kinds fade out at their edge, and a hard ink line would spoil that. A new figure
// gets an outline unless it is listed here.
bool has_outline(Figure f) {
  switch (f) {
    case Figure::Glow:
    case Figure::Beam:
    case Figure::Ring:
    case Figure::Bubble:
    case Figure::Burst: return false;
    default: return true;
  }
}

}  // namespace

bool polygon_contains(const std::vector<std::pair<double, double>>& p, double x, double y) {
  // Counts how many edges a ray from the point to the right crosses; an odd count means inside. In
  // a square from 0 to 4 the point (2, 2) meets only the right side, so it is inside. An empty
  // list gives false.
  bool odd = false;
  // j trails i by one and starts at the last point, which closes the shape without repeating the
  // first. Comparing with > on both ends counts a shared corner once and skips level edges, so the
  // division below never has a zero divisor.
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].second > y) != (p[j].second > y) &&
        x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) + p[i].first)
      odd = !odd;
  return odd;
}

const char* figure_name(Figure f) {
  // Indexed by the enum's value, so the names must stay in the order of Figure and a new figure
  // needs its name at the matching place.
  static const char* names[] = {"none",  "biped", "critter", "beast", "blob",  "fish",  "bird",  "worm",  "eye",
                                "mouth", "wing",  "glow",    "beam",  "ring",  "bubble", "burst", "blade", "sword", "portrait", "rock",
                                "ufo",   "crusher"};
  return names[static_cast<int>(f)];
}

// An empty look leaves the choice to the name alone; "creature" or "glow" limits what the name may
// choose and promises a picture even when no rule matches; "portrait" skips the name. Figure::None
// means that no figure is drawn.
Figure figure_of(const SpriteAsset& a) {
  if (a.look == "portrait") return Figure::Portrait;
  if (a.look == "creature" || a.look == "glow" || a.look.empty()) {
  } else {
    return Figure::None;  // another picture was asked for
  }
  struct Rule {
    const char* pattern;
    Figure figure;
  };
  // Things that are neither creatures nor shots however they are named: the
  // scenery, the interface and the blocks.
  static const std::regex never(
      "glow|halo|flare|aura|vignette|spotlight|cloud|hill|header|text|sign|icon|words|hp(bar|bg|side|_|$)|health(bar|$)|bar($|_)|button|cursor|"
      "slot|portrait|spawner|indicator|trigger|mark$|hint|target|refresher|platform|spike|portal|warp|save|door|"
      "cherry|coin|heart|key|part$|particle|texture|tile|pedestal|enable|disable|pupil|egg|shard|gore|item|mask|"
      "editor|grid|camera|cannon$|cage|snowman|off($|[hv]$|_)|orientation|activate|goal|fade|screen|transition|"
      "background|star|crown|hat[A-Z]|mirvopet|dust|npc|block|player|holder|trap|dummytower|arrow",
      std::regex::icase);
  // The first match wins, so the narrower words stand above the wider ones: "dragonwing" is a Wing
  // because that rule comes before "dragon", and "bosseye" an Eye because "eye" comes before
  // "boss". Where a rule is put matters as much as its pattern.
  static const Rule rules[] = {
      {"sword", Figure::Sword},
      {"shuriken|saw$|sawblade", Figure::Blade},
      {"splash", Figure::Burst},
      {"explosion|explode|blast(?!er)|burst|pop$|impact|shockwave|vfx|smoke|killed|poof|eff$", Figure::Burst},
      {"magiccircle|[^p]ring$|dragonhint", Figure::Ring},
      {"bubble", Figure::Bubble},
      {"beam|laser|laz(ver|hor)", Figure::Beam},
      {"proj|bullet|shot|(^|[^m])orb|fire ?ball|missile|bomb|dart|spark|energy|rainbow|acid|void(diamond|circle|triangle)|"
       "shoots|sphere",
       Figure::Glow},
      {"astroid|asteroid|boulder|meteor", Figure::Rock},
      {"ufo", Figure::Ufo},
      {"thwomp", Figure::Crusher},
      {"muncher", Figure::Mouth},
      {"wing", Figure::Wing},
      {"mouth", Figure::Mouth},
      {"eye", Figure::Eye},
      {"dragon", Figure::Beast},
      {"fish|jones", Figure::Fish},
      {"bird|albatross", Figure::Bird},
      {"slime|slimmy|blob", Figure::Blob},
      {"snek|snake|worm|serpent", Figure::Worm},
      {"goomba|mole|sheep|trollface|spitter|blueberapple|healthyjar|(hungry|rambo|soldier|zappy|sleepy)tag|katonbyon|"
       "brollow|mri$|gribdisgusting|chomp|hammerbro$",
       Figure::Critter},
      {"boss|yuyuko|cirno|gumi|puppet|ninja|warrior|soldier|dummy|monster|ghost|enemy", Figure::Biped},
  };
  // Built once from rules and in the same order, because the loop below uses one index for both.
  static std::vector<std::regex> compiled = [] {
    std::vector<std::regex> v;
    for (const Rule& r : rules) v.emplace_back(r.pattern, std::regex::icase);
    return v;
  }();
  // Shots and effects whose names also hold a word of the list above.
  static const std::regex never_cased("UI");  // the interface; not "fruit"
  // Names let through although the list above matches them: "swords" contains "words" and
  // "beamindicator" contains "indicator", yet both should reach the rules.
  static const std::regex still("refreshereff|magiccircle|beamindicator|sword|bouldertrap|dragonhint|hammerbro$|muncher", std::regex::icase);
  // An explicit look outranks the exclusion list, which only guards against guessing from a name.
  bool asked = !a.look.empty();
  if (!asked && (std::regex_search(a.name, never) || std::regex_search(a.name, never_cased)) &&
      !std::regex_search(a.name, still))
    return Figure::None;
  for (size_t i = 0; i < std::size(rules); ++i)
    if (std::regex_search(a.name, compiled[i])) {
      Figure f = rules[i].figure;
      // Asked for as a shot, a creature's name still gives a glow, and the other way round.
      bool shot = f >= Figure::Glow && f < Figure::Blade;
      if (a.look == "creature" && shot) return Figure::Critter;
      if (a.look == "glow" && !shot) return Figure::Glow;
      return f;
    }
  // With no word to go by, a sprite taller than it is wide gets legs and arms, and the rest become
  // round critters.
  if (a.look == "creature") return a.height > a.width ? Figure::Biped : Figure::Critter;
  if (a.look == "glow") return Figure::Glow;
  return Figure::None;
}

namespace {
// What the name tells of a sprite's picture, read once for all its frames.
struct NameReading {
  std::string name;
  State state = State::Idle;
  Traits traits;
  Lids lids = Lids::Open;
  bool veins = false, wing_left = false, magic = false, splash = false, smoke = false, head = false;
};

const NameReading& read_name(const std::string& name) {
  // Keeps the last name for each thread, so the frames of one sprite pay for the regular
  // expressions once. The returned reference points into this slot, and a call with another name
  // overwrites it.
  thread_local NameReading last;
  // The slot begins with an empty name, which would match an empty request before anything was
  // read; the second test makes that case go through the reading.
  if (last.name == name && !name.empty()) return last;
  auto has = [&](const char* re) { return std::regex_search(name, std::regex(re, std::regex::icase)); };
  last.name = name;
  last.state = state_of(name);
  last.traits = traits_of(name);
  // Tried in this order, so a name with both "closed" and "opening" counts as closed.
  last.lids = has("closed") ? Lids::Closed : has("opening") ? Lids::Opening : has("closing") ? Lids::Closing : Lids::Open;
  last.veins = has("monster|chase|kebbo");
  last.wing_left = has("wingl");
  last.magic = has("magic");
  last.splash = has("splash");
  last.smoke = has("smoke|poof");
  last.head = has("head|1$");
  return last;
}
}  // namespace

void draw_figure(Image& img, int x0, int fw, int fh, const std::vector<unsigned char>& in, const SpriteAsset& a,
                 Figure kind, int frame, double l, double t, double r, double b, bool deadly) {
  // A frame count of zero or less is treated as 1, so the division for the phase is sound. The
  // mask in is either empty, meaning no mask, or holds fw * fh entries, and the image must have
  // room for fw columns from x0 and fh rows, as the copy at the end does not check.
  int frames = std::max(1, a.frames);
  const NameReading& said = read_name(a.name);
  Pose pose{said.state, frames > 1 ? static_cast<double>(frame) / frames : 0.0, frame};
  Box bx{l, t, r, b};
  // A round mask cuts the corners off its box: keep the figure inside it.
  if (a.mask == MaskKind::Ellipse && kind < Figure::Glow) {
    double k = 0.1;
    bx = {l + bx.w() * k, t + bx.h() * k * 0.6, r - bx.w() * k, b - bx.h() * k * 0.4};
  }
  unsigned col = a.colour;
  // A near-black creature would hide its parts; a grey one keeps its shade.
  if (kind < Figure::Glow && luma(col) < 50) col = mix_rgb(col, 0x706080, 0.6);
  Pen p(fw, fh);
  const Traits& tr = said.traits;
  switch (kind) {
    case Figure::Biped: draw_biped(p, bx, pose, col, tr); break;
    case Figure::Critter:
      // A tall sprite of one is a stack of them.
      if (bx.h() >= bx.w() * 2.2) {
        int n = static_cast<int>(std::lround(bx.h() / bx.w()));
        for (int i = 0; i < n; ++i)
          draw_critter(p, {bx.l, bx.t + bx.h() * i / n, bx.r, bx.t + bx.h() * (i + 1) / n - 1}, pose, col, tr);
      } else {
        draw_critter(p, bx, pose, col, tr);
      }
      break;
    case Figure::Beast: {
      Traits dragon = tr;
      // A beast has a tail and horns whatever its name says; the copy leaves the remembered traits
      // untouched.
      dragon.tail = dragon.horns = true;
      draw_beast(p, bx, pose, col, dragon);
      break;
    }
    case Figure::Blob: draw_blob(p, bx, pose, col); break;
    case Figure::Fish: draw_fish(p, bx, pose, col); break;
    case Figure::Bird: draw_bird(p, bx, pose, col); break;
    case Figure::Worm: draw_worm(p, bx, pose, col, said.head); break;
    case Figure::Eye: draw_eye(p, bx, pose, said.lids, said.veins, col); break;
    case Figure::Mouth: draw_mouth(p, bx, pose, col); break;
    // The name tells which way the wing grows, draw_wing asks on which side its root is, hence the
    // negation.
    case Figure::Wing: draw_wing(p, bx, pose, col, !said.wing_left); break;
    case Figure::Glow: {
      // For these masks the distance from the middle gives the glow directly. Other shapes need
      // depth_in, so that the bright heart follows their outline.
      bool round = a.mask == MaskKind::Ellipse || a.mask == MaskKind::Rect || a.mask == MaskKind::None ||
                   a.mask == MaskKind::Box || in.empty();
      draw_glow(p, bx, pose, col, round ? std::vector<float>() : depth_in(in, fw, fh));
      break;
    }
    case Figure::Rock: draw_rock(p, bx, pose, a.name, col, frames); break;
    case Figure::Ufo: draw_ufo(p, bx, pose, col); break;
    case Figure::Crusher: draw_crusher(p, bx, pose, col); break;
    case Figure::Beam: draw_beam(p, bx, pose, col, is_horizontal(bx, a.name)); break;
    case Figure::Ring: draw_ring(p, bx, pose, col, said.magic); break;
    case Figure::Bubble: draw_bubble(p, bx, pose, col); break;
    case Figure::Burst:
      draw_burst(p, bx, pose, col, said.splash, said.smoke, frames);
      break;
    case Figure::Blade: draw_blade(p, bx, pose, col, frames); break;
    case Figure::Sword: draw_sword(p, bx, col); break;
    case Figure::Portrait: draw_portrait(p, bx, a.name, col, deadly); break;
    case Figure::None: break;
  }
  // Must follow the drawing, since it inks what is already there. Frames whose shorter side is 120
  // or more get a line of 2 pixels, which keeps its weight in proportion.
  if (has_outline(kind)) p.outline(from_rgb(col, 0.3), std::min(fw, fh) >= 120 ? 2 : 1);
  // A single pixel used as scratch space, so that the tint below can go through the same blend as
  // the parts.
  Pen under(1, 1);
  // Onto the frame, on the mask's pixels only; under a killer its whole mask
  // is faintly tinted, so the rim round what is drawn is the rim of what kills.
  for (int y = 0; y < fh; ++y)
    for (int x = 0; x < fw; ++x) {
      size_t i = static_cast<size_t>(y * fw + x);
      // The mask has the last word: whatever a part drew outside it is dropped, so the picture
      // cannot show more than the shape it stands for.
      if (!in.empty() && !in[i]) continue;
      uint32_t c = p.px[i];
      if (deadly) {
        // The tint goes down first and the figure's pixel over it. An empty figure pixel leaves
        // the tint visible, so for a deadly sprite no pixel of the mask is skipped by the test
        // below.
        under.px[0] = with_alpha(from_rgb(col, 0.5), 80);
        under.blend(0, 0, c);
        c = under.px[0];
      }
      if ((c >> 24) == 0) continue;
      // Overwrites the image pixel with its alpha, without blending; transparent pixels were
      // passed over, so there the image keeps what it had.
      img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x0 + x)] = c;
    }
}

namespace {
// The list and the set live inside functions, so they are created on first use. The list keeps the
// order in which sprites were first drawn, the set tells quickly whether one is already in it.
std::vector<int>& named_drawn() {
  static std::vector<int> v;
  return v;
}
std::set<int>& named_seen() {
  static std::set<int> s;
  return s;
}
}  // namespace

void note_named_sprite_drawn(int spr) {
  // insert reports whether the id was new, so a sprite drawn on many frames is listed once.
  if (named_seen().insert(spr).second) named_drawn().push_back(spr);
}

std::vector<int> take_named_sprites_drawn() {
  std::vector<int> out;
  // The swap hands over the list and leaves an empty one behind. The set has to be cleared with
  // it, or sprites reported once would not be listed again after the next draw.
  out.swap(named_drawn());
  named_seen().clear();
  return out;
}

}  // namespace engine::gfx
