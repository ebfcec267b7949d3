#pragma once
// Which stage the current room belongs to, and the sprites of the Kid's cosmetics.
#include "engine/engine.h"

bool scrIsUvvollStage();
bool scrIsBedoRoom();
bool scrIsBevuRoom();
bool scrIsRuvoRoom();
bool scrIsDuudRoom();
bool scrIsTulmoRoom();
bool scrIsDravelRoom();
bool scrIsStarStage();
bool scrIsFinalStage();

// Sprite of a hat or pet number (fraction dropped), -1 outside the table.
double scrGetCosmeticHatSprite(double hat);
double scrGetCosmeticPetSprite(double pet);
