#include "hub/doors/neighbours.h"

#include "hub/cosmetics/star_camera.h"
#include "hub/lobby/dialog.h"
#include "hub/lobby/lobby_player.h"
#include "hub/lobby/review.h"

using namespace engine;

namespace doors {

int hubPlayerKind() { return objMirvoLobbyPlayer::kIndex; }

void withHubPlayers(const std::function<void(objPlayer&)>& fn) {
  with<objMirvoLobbyPlayer>([&](objMirvoLobbyPlayer& p) { fn(p); });
}

objPlayer* firstHubPlayer() { return first<objMirvoLobbyPlayer>(); }

void destroyHubPlayers() {
  with<objMirvoLobbyPlayer>([](objMirvoLobbyPlayer& p) { p.instance_destroy(); });
}

void fadeHubPlayer(objPlayer& p) {
  auto& h = static_cast<objMirvoLobbyPlayer&>(p);
  if (h.draw_alpha > 0) h.draw_alpha -= 0.05;
}

void restoreHubPlayers() {
  with<objMirvoLobbyPlayer>([](objMirvoLobbyPlayer& p) {
    p.frozen = 0;
    p.draw_alpha = 1;
  });
}

void hideHubPlayerShadows() {
  with<objMirvoLobbyPlayer>([](objMirvoLobbyPlayer& p) { p.draw_shadow = 0; });
  with<objMirvoLobbyPlayerShadow>([](objMirvoLobbyPlayerShadow& s) { s.instance_destroy(); });
}

bool dialogOpen() { return instance_exists<objMirvoDialogBox>(); }

bool reviewsOpen() { return instance_exists<objMirvoStageReviewUI>(); }

void openReviews(double stage_id, double new_stage_id) {
  auto* ui = instance_create<objMirvoStageReviewUI>(0, 0);
  ui->stage_id = stage_id;
  ui->new_stage_id = new_stage_id;
}

// The star floor's camera (for now the least form, without an on/off switch) is put to
// sleep for the rest of the room; a hub camera, where one stands in, stops following.
void starCamsOff() {
  instance_deactivate_object(objMirvoStarStageCam::kIndex);
  with<objMirvoLobbyCam>([](objMirvoLobbyCam& c) { c.follow_player = 0; });
}

}  // namespace doors
