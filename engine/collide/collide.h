#pragma once
// Collision queries. An instance covers the room pixels whose centres fall in
// its transformed mask; two instances meet when they share a covered pixel.
// `obj` is an object index (descendants included), an instance id, or `all`.
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {

bool place_meeting(const Instance& self, double x, double y, double obj);
bool place_free(const Instance& self, double x, double y);   // no solid instance
bool place_empty(const Instance& self, double x, double y);  // no instance at all
Instance* instance_place(const Instance& self, double x, double y, double obj);
// Every instance of a kind the caller would meet at (x, y).
std::vector<Instance*> instance_place_list(const Instance& self, double x, double y, double obj);
bool position_meeting(double x, double y, double obj);
Instance* instance_position(double x, double y, double obj);
bool position_empty(double x, double y);
Instance* collision_point(double x, double y, double obj, bool prec, bool notme, const Instance* self = nullptr);
Instance* collision_rectangle(double x1, double y1, double x2, double y2, double obj, bool prec, bool notme,
                              const Instance* self = nullptr);
Instance* collision_circle(double x, double y, double r, double obj, bool prec, bool notme,
                           const Instance* self = nullptr);
Instance* collision_ellipse(double x1, double y1, double x2, double y2, double obj, bool prec, bool notme,
                            const Instance* self = nullptr);
Instance* collision_line(double x1, double y1, double x2, double y2, double obj, bool prec, bool notme,
                         const Instance* self = nullptr);
// Gap between bounding boxes; 0 when overlapping, 1000000 when none exists.
double distance_to_object(const Instance& self, double obj);
double distance_to_point(const Instance& self, double x, double y);
// Nearest/furthest by instance position; nullptr (noone) when none.
Instance* instance_nearest(double x, double y, double obj);
Instance* instance_furthest(double x, double y, double obj);
// Moves along `dir` until touching a solid, at most `maxdist` (-1 or 0: 1000).
void move_contact_solid(Instance& self, double dir, double maxdist);
void move_contact_all(Instance& self, double dir, double maxdist);
void move_outside_solid(Instance& self, double dir, double maxdist);
void move_outside_all(Instance& self, double dir, double maxdist);
void move_bounce_solid(Instance& self, bool adv);
void move_bounce_all(Instance& self, bool adv);
// Whether two instances meet as they stand.
bool instances_meet(const Instance& a, const Instance& b);

struct SpriteAsset;

namespace collide {
// Covered-pixel box of an instance as it stands (or at x, y). Empty: r < l.
struct Box {
  double l = 0, t = 0, r = -1, b = -1;
  bool empty() const { return r < l || b < t; }
};
Box bbox_at(const Instance& self, double x, double y);
// The box of the instance where it stands before a turned mask's box is pulled in
// to its covered pixels: it holds the exact box, and costs no scan.
Box loose_bbox(const Instance& self);
// A box holding every pixel the instance covers where it stands, and the pixel
// it stands on, had from its mask's reach without building its geometry. False
// when that is not known (no geometry built yet, or another mask or frame since).
bool reach_bound(const Instance& self, Box& out);
// The pixels the instance could cover if it stood less than a pixel from where it
// stands on each axis: its box a pixel wider each way. For masks whose covered
// pixels such a move can change beyond that (scaled below one, turned) it is the
// whole plane, so a caller that skips what lies outside it misses nothing.
Box reach(const Instance& self);
// Walks the instances of a kind that are active when it is called, in engine
// order, and hands fn each one that is still active and whose reach meets one of
// `boxes` when its turn comes (fn may change the boxes); fn returns false to stop.
// Cheaper than a snapshot of the kind and a reach() for each member.
void each_reaching(double obj, const std::vector<Box>& boxes, const std::function<bool(Instance&)>& fn);
// Marks the index stale (after a room change or mass move).
void invalidate_all();
// Looks at every instance for changes now. Queries do this by themselves on the
// first call of each step; the world may also call it between event phases.
void sync();
// Tells the index that code may have changed this instance (the world calls it
// after running one of the instance's events); costs next to nothing.
void touch(const Instance& inst);
// Whether pixel (i, j) of a sprite's frame image belongs to its collision mask
// (for drawing placeholder shapes that match the masks).
bool mask_pixel(int sprite, int frame, int i, int j);
// Where sprite data comes from: the loaded assets unless a test substitutes its
// own. Returns the previous source; nullptr restores the assets.
using SpriteSource = const SpriteAsset* (*)(int id);
SpriteSource set_sprite_source(SpriteSource src);
// Drops cached masks (after sprite data changed).
void forget_masks();
}  // namespace collide

}  // namespace engine
