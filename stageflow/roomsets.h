#pragma once
// Which stage the current room belongs to, and the sprites of the Kid's cosmetics.
#include "engine/engine.h"

double scrIsUvvollStage();
double scrIsBedoRoom();
double scrIsBevuRoom();
double scrIsRuvoRoom();
double scrIsDuudRoom();
double scrIsTulmoRoom();
double scrIsDravelRoom();
double scrIsStarStage();
double scrIsFinalStage();

// Sprite of a hat or pet number (fraction dropped), -1 outside the table.
double scrGetCosmeticHatSprite(double hat);
double scrGetCosmeticPetSprite(double pet);
