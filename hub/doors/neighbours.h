#pragma once
// What the doors use of the hub's other objects: the hub player (a child of the
// Kid), the dialog box, the review panel and the star-floor camera.
#include <functional>

#include "engine/engine.h"
#include "player/objPlayer.h"

namespace doors {

// Object index of the hub player.
int hubPlayerKind();
void withHubPlayers(const std::function<void(objPlayer&)>& fn);
objPlayer* firstHubPlayer();
void destroyHubPlayers();
// One step of a hub player's fade as a door takes it away.
void fadeHubPlayer(objPlayer& p);
// A ride that could not go gives the hub players back, visible and free to move.
void restoreHubPlayers();
// The star floor draws no shadow under the hub player.
void hideHubPlayerShadows();

bool dialogOpen();
bool reviewsOpen();
// Opens the review panel of a stage (`stage_id` counts from 1, `new_stage_id` from 0).
void openReviews(double stage_id, double new_stage_id);
// Takes the view from the camera that drives the star floor.
void starCamsOff();

}  // namespace doors
