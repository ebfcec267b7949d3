#include "hub/doors/neighbours.h"

#include "player/lookup.h"
#include "stageflow/rooms_common.h"

using namespace engine;

namespace doors {

int hubPlayerKind() { return kid::obj("objMirvoLobbyPlayer"); }

void withHubPlayers(const std::function<void(objPlayer&)>& fn) {
  int k = hubPlayerKind();
  if (k >= 0) with(k, [&](Instance& p) { fn(static_cast<objPlayer&>(p)); });
}

objPlayer* firstHubPlayer() {
  int k = hubPlayerKind();
  return k >= 0 ? static_cast<objPlayer*>(instance_find(k, 0)) : nullptr;
}

void destroyHubPlayers() {
  withHubPlayers([](objPlayer& p) { p.instance_destroy(); });
}

void fadeHubPlayer(objPlayer&) {}

void hideHubPlayerShadows() {}

bool dialogOpen() { return kid::exists("objMirvoDialogBox"); }

bool reviewsOpen() { return kid::exists("objMirvoStageReviewUI"); }

void openReviews(double, double) {
  int k = kid::obj("objMirvoStageReviewUI");
  if (k >= 0) instance_create(0, 0, k);
}

void starCamsOff() {}

void placeSans(RoomDef& r, double x, double y) { sfroom::placeNamed(r, "objMirvoNPC", x, y); }

}  // namespace doors
