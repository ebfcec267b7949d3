/*
 * Lays out a row of beams one by one, giving each the same arguments.
 */
#include "final/attacks/multi.h"
#include "assets/ids/final_boss1.h"

using namespace engine;

void scrFBASMultiBeam(double x, double y, double count, double spacing, double vertical, const FBPBeamArgs& a) {
  audio_play_sound(sndMirvoFBMultiBeamIndicators, 0, false);
  bool along_y = truth(vertical);
  double px = x, py = y;
  if (count > 1) {
    if (along_y) {
      py -= count / 2 * spacing;
    } else {
      // Four beams 32 apart with x 200 start at 136 and stand at 136, 168, 200 and 232.
      px -= count / 2 * spacing;
    }
  }
  for (int i = 0; i < count; i++) {
    auto* b = instance_create<objMirvoFBPBeam>(px, py);
    if (along_y) {
      py += spacing;
    } else {
      px += spacing;
    }
    scrFBPBeamApply(*b, a);
  }
}
