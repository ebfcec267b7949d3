#pragma once
// Settings the pastel rooms give again and again, written once.
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stages/elbrom/cherries.h"
#include "stages/elbrom/signs.h"

namespace elbrom {

// One turn in about 437 steps, and in about 548 in the secret room.
inline constexpr double kTurn437 = 0.0022883295194508;
inline constexpr double kTurn548 = 0.00182481751824818;

inline std::function<void(objPasteloftSpinner&)> ring(double n, double dt, double motion, double radius) {
  return [=](objPasteloftSpinner& s) {
    s.numCherries = n;
    s.dt = dt;
    s.motion = motion;
    s.radius = radius;
  };
}

inline std::function<void(objPasteloftSign&)> sign(std::string text) {
  return [text](objPasteloftSign& s) { s.signText = text; };
}

// The cherries of an emitter's stream already under way at room start: from
// (x, y) on, `dx` and `dy` apart, each with its own distance and time left.
// `hidden`: behind the tiles, as the emitted ones; `size`: half-size streams.
void streamAhead(engine::RoomDef& r, double x, double y, double dx, double dy, double dir,
                 const std::vector<double>& dist, const std::vector<double>& time, bool hidden,
                 double size = 1);

}  // namespace elbrom
