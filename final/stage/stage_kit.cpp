#include "final/stage/stage_kit.h"

#include "final/blocks/colour.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_spikes.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/music_intro.h"
#include "star/renderer.h"

using namespace engine;

namespace finalstage {

const Look& climbLook() {
  static const Look l{0.7,  0.5, 0.15, 0.022, 0.038, 0.6, sprFinalStarLevelTexture,
                      {0.411764705882353, 0.392156862745098, 0.647058823529412}, static_cast<double>(musFinalStage),
                      0,    0};
  return l;
}

const Look& detourLook() {
  static const Look l{0.68, 0.5, 0.15, -0.027, 0.05, 1.2, sprFinalStarLevelTexture2,
                      {0.235294117647059, 0.490196078431373, 0.392156862745098},
                      static_cast<double>(musFinalStagePart2), 16.594, 226.56};
  return l;
}

const Look& chaseLook() {
  static const Look l{0.9,  0.5, 0.15, 0.03, 0.06, 1.6, sprFinalStarLevelTexture3,
                      {0.666666666666667, 0.313725490196078, 0.235294117647059},
                      static_cast<double>(musFinalStageChase), 34.96, 104.721};
  return l;
}

void frame(RoomDef& r, double w, double h, const Look& look) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.place<objMirvoStarStageBG>(0, 0, [&look](objMirvoStarStageBG& b) {
    b.base_col_hsv = {look.hue, look.sat, look.val};
    b.hue_increment = look.hueIncr;
    b.sat_increment = look.satIncr;
    b.val_increment = look.valIncr;
  });
  r.place<objMirvoObstacleRenderer>(32, 0, [&look](objMirvoObstacleRenderer& o) {
    o.block_texture_sprite = look.texture;
    o.texture_h_spd = 0;
    o.texture_v_spd = 0.1;
    o.outline_size = 2;
    o.outline_col = {look.outline[0], look.outline[1], look.outline[2]};
  });
  // The first room loops its whole track; the other two have an intro.
  if (look.loopLength == 0) {
    r.place<objPlayMusic>(64, 0, [&look](objPlayMusic& m) { m.BGM = look.bgm; });
  } else {
    r.place<objMirvoPlayMusicWithIntro>(64, 0, [&look](objMirvoPlayMusicWithIntro& m) {
      m.BGM = look.bgm;
      m.introLength = look.introLength;
      m.loopLength = look.loopLength;
    });
  }
  r.place<objMirvoStarStageCam>(96, 0);
  r.place<objMirvoColorBlockController>(128, 0);
}

void hiddenKiller(RoomDef& r, double x, double y, double w, double h) {
  Placement& p = r.place<objKillerBlock>(x, y, [](objKillerBlock& k) { k.visible = false; });
  p.xscale = w / 32;
  p.yscale = h / 32;
}

void area(RoomDef& r, double x, double y, double xscale, double yscale, double index) {
  Placement& p = r.place<objMirvoStarCameraArea>(x, y, [=](objMirvoStarCameraArea& a) {
    a.index = index;
    a.image_yscale = yscale;
  });
  p.xscale = xscale;
  p.yscale = 0.5;
}

void trigger(RoomDef& r, double x, double y, double w, double h, double index) {
  std::function<void(objMirvoStarCameraTrigger&)> code;
  if (index != -1) code = [index](objMirvoStarCameraTrigger& t) { t.index = index; };
  Placement& p = r.place<objMirvoStarCameraTrigger>(x, y, code);
  p.xscale = w / 32;
  p.yscale = h / 32;
}

Placement* placeNamed(RoomDef& r, std::string_view object, double x, double y) {
  int kind = object_get_index(object);
  if (kind < 0) return nullptr;
  return &r.place_index(kind, x, y);
}

}  // namespace finalstage
