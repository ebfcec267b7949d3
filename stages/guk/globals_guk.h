#pragma once
// Global state owned by the grapple stage.
#include "engine/core/globals_support.h"

struct GlobalsGuk {
  double grappleEnabled = 0;           // 1: shoot fires the hook and the Kid can swing
  double GUKBossPlayedAudioIntro = 0;  // the boss's (or the saucer's) speech has been heard
  double GUKCurrentSound = 0;          // the track the room controller started last
  double GUKBossMusicPlaying = 0;      // the boss music keeps going through deaths
  QLMR_GLOBALS(grappleEnabled, GUKBossPlayedAudioIntro, GUKCurrentSound, GUKBossMusicPlaying)
};

extern GlobalsGuk globalGuk;
