/*
 * Writes a beam's effect into the Kid's fields on contact, where it stays after the Kid moves on.
 * Red and blue clear each other's flag as they set their own, so low and high gravity do not add
 * up, while yellow and purple leave the other settings alone. Green puts all four fields back.
 */
#include "gimmicks/field_beams.h"
#include "assets/ids/hazards.h"

using namespace engine;

void objRedBeam::col_objPlayer(objPlayer& other) {
  if (req(other.lowGrav, 1)) return;
  other.lowGrav = 1;
  other.highGrav = 0;
}

void objBlueBeam::col_objPlayer(objPlayer& other) {
  if (req(other.highGrav, 1)) return;
  other.highGrav = 1;
  other.lowGrav = 0;
}

void objYellowBeam::col_objPlayer(objPlayer& other) {
  if (req(other.highSpeed, 1)) return;
  other.highSpeed = 1;
}

void objPurpleBeam::col_objPlayer(objPlayer& other) {
  if (req(other.numJumps, 1)) return;
  other.numJumps = 1;
}

void objGreenBeam::col_objPlayer(objPlayer& other) {
  other.lowGrav = 0;
  other.highGrav = 0;
  other.highSpeed = 0;
  // Undoes the purple beam's limit of 1.
  other.numJumps = 2;
}

QLMR_REGISTER(objRedBeam, d.sprite = sprRedBeam; d.depth = 0; d.collide(&objRedBeam::col_objPlayer););
QLMR_REGISTER(objBlueBeam, d.sprite = sprBlueBeam; d.depth = 0; d.collide(&objBlueBeam::col_objPlayer););
QLMR_REGISTER(objYellowBeam, d.sprite = sprYellowBeam; d.depth = 0; d.collide(&objYellowBeam::col_objPlayer););
QLMR_REGISTER(objPurpleBeam, d.sprite = sprPurpleBeam; d.depth = 0; d.collide(&objPurpleBeam::col_objPlayer););
QLMR_REGISTER(objGreenBeam, d.sprite = sprGreenBeam; d.depth = 0; d.collide(&objGreenBeam::col_objPlayer););
