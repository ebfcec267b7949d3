#!/usr/bin/env python3
"""Writes assets/manifests/mirvo.json, the tower-defence stage's assets, from the
compact table below: name, w, h, xorig, yorig, frames, colour[, mask, bbox]."""
import json, pathlib

S = [
  # stage furniture
  ("sprMirvoTowerBlocker", 16, 16, 0, 0, 1, "#7a5a3a"),
  ("sprMirvoEnemyGoal", 32, 32, 0, 0, 1, "#e04848"),
  # player actor
  ("sprMirvoPlayerIdle", 25, 21, 13, 21, 8, "#f0d878"),
  ("sprMirvoPlayerRunning", 26, 22, 14, 22, 8, "#f8e090"),
  ("sprMirvoPlayerMask", 25, 21, 13, 21, 1, "#ffffff", "box", [7, 16, 19, 20]),
  # shop and HUD
  ("sprMirvoTowerGrid", 16, 16, 0, 0, 1, "#ffffff", "none"),
  ("sprMirvoTowerMenuBG", 32, 32, 0, 0, 1, "#2a3050", "none"),
  ("sprMirvoTowerSlot", 80, 112, 40, 56, 1, "#3c4878", "none"),
  ("sprMirvoTowerSlotCursor", 100, 132, 50, 66, 3, "#ffe070", "none"),
  ("sprMirvoSellButtonCursor", 68, 44, 34, 22, 3, "#ffe070", "none"),
  ("sprMirvoSellButton", 48, 24, 24, 12, 1, "#d05050", "none"),
  ("sprMirvoSlotQuestionMark", 26, 32, 13, 32, 1, "#f0f0f0", "none"),
  ("sprMirvoCoinIcon", 12, 10, 6, 4, 15, "#f0c030", "none"),
  ("sprMirvoNextWaveButton", 48, 24, 0, 0, 2, "#58b058", "none"),
  ("sprMirvoFinishButton", 48, 24, 0, 0, 2, "#e0b040", "none"),
  ("sprMirvoHealthBarExterior", 96, 16, 0, 0, 1, "#e8e0d0", "none"),
  ("sprMirvoHealthBar", 77, 10, 0, 0, 1, "#e04848", "none"),
  ("sprMirvoGameOver", 348, 48, 174, 24, 1, "#c83838", "none"),
  ("sprMirvoSellArea", 50, 50, 25, 25, 2, "#f05050", "box", [16, 17, 32, 31]),
  # towers
  ("sprMirvoDummyTower", 32, 32, 16, 16, 2, "#909090"),
  ("sprMirvoTowerMask", 32, 32, 16, 16, 1, "#ffffff", "box", [4, 8, 27, 26]),
  ("sprMirvoTowerStunned", 24, 12, 12, 6, 4, "#f8f060", "none"),
  ("sprMirvoAimTowerTarget", 24, 24, 12, 12, 1, "#ff4040", "none"),
  ("sprMirvoBlasterTowerTarget", 24, 24, 12, 12, 1, "#ffa040", "none"),
  ("sprMirvoSprayerTowerTarget", 24, 24, 12, 12, 1, "#c040c0", "none"),
]
for kind, col, top in [("Aimer", "#c84040", "#ff7070"), ("Octo", "#c8a030", "#ffe060"),
                       ("Spiral", "#3098b8", "#70e0ff"), ("Blaster", "#c87030", "#ffb060"),
                       ("Sprayer", "#9040a0", "#e080f0"), ("Bouncer", "#4060c8", "#80a0ff")]:
  frames = 3 if kind in ("Aimer", "Octo") else 4
  S += [(f"sprMirvo{kind}TowerBase", 32, 32, 16, 16, 2, col),
        (f"sprMirvo{kind}TowerPortrait", 28, 32, 14, 32, 1, col, "none"),
        (f"sprMirvo{kind}TowerIdle", 20, 20, 10, 16, frames, top, "none"),
        (f"sprMirvo{kind}TowerShoot", 20, 20, 10, 16, frames, "#ffffff", "none")]
S += [
  # tower shots
  ("sprMirvoRedProjectile", 10, 9, 5, 9, 4, "#ff4040", "ellipse"),
  ("sprMirvoOrangeProjectile", 18, 18, 9, 18, 6, "#ff9030", "ellipse"),
  ("sprMirvoYellowProjectile", 14, 14, 7, 14, 6, "#ffe040", "ellipse"),
  ("sprMirvoCyanProjectile", 10, 10, 5, 10, 3, "#40e0ff", "ellipse"),
  ("sprMirvoPinkProjectile", 16, 8, 8, 4, 4, "#ff70d0", "ellipse"),
  ("sprMirvoBouncerProjectile", 32, 32, 16, 28, 7, "#7090ff", "box", [2, 3, 28, 28]),
  ("sprMirvoBouncerMiniProjectile", 14, 14, 7, 14, 6, "#a0b8ff", "ellipse"),
  ("sprMirvoBlasterTowerExplosion", 96, 88, 48, 62, 16, "#ffa040", "box", [18, 27, 77, 87]),
  ("sprMirvoBouncerProjectileExplosion", 57, 54, 27, 28, 10, "#80c0ff", "rect"),
  ("sprMirvoProjectileImpact", 32, 32, 16, 16, 5, "#ffffff", "none"),
  # effects
  ("sprMirvoPathArrow", 16, 16, 6, 8, 1, "#ffffff", "none"),
  ("sprMirvoFinishBeam", 32, 32, 16, 32, 9, "#fff8c0", "none"),
  ("sprMirvoFinishBeamBlast", 96, 80, 48, 40, 8, "#fff0a0", "none"),
  ("sprMirvoFinishPart", 16, 16, 8, 8, 4, "#ffe890", "none"),
  ("sprMirvoHeartPart", 8, 8, 4, 4, 1, "#ff6080", "none"),
  # pick-ups
  ("sprMirvoBronzeCoin", 8, 8, 4, 8, 4, "#c07838"),
  ("sprMirvoSilverCoin", 8, 9, 4, 9, 4, "#d0d8e0"),
  ("sprMirvoGoldenCoin", 12, 12, 6, 12, 4, "#f0c030"),
  ("sprMirvoHeart", 14, 12, 7, 12, 8, "#f04060"),
  ("sprMirvoCoinGone", 16, 16, 8, 8, 4, "#fff0b0", "none"),
  # enemies
  ("sprMirvoEnemyKilledVFX", 32, 32, 16, 24, 6, "#ffffff", "none"),
  ("sprMirvoEnemyHealthBarBG", 24, 4, 12, 0, 1, "#202020", "none"),
  ("sprMirvoEnemyHealthBar", 24, 4, 1, 0, 1, "#ffffff", "none"),
  ("sprMirvoEnemyDummy", 20, 22, 10, 22, 1, "#a08060"),
  ("sprMirvoEnemyHealthyJar", 18, 22, 9, 22, 1, "#60c8a0"),
  ("sprMirvoEnemyHungryTag", 18, 18, 9, 18, 2, "#e8e8e8"),
  ("sprMirvoEnemyTrollface", 24, 24, 12, 24, 1, "#f4f4f4"),
  ("sprMirvoEnemyCursedTrollface", 40, 40, 20, 40, 6, "#702080"),
  ("sprMirvoEnemyRamboTag", 18, 18, 9, 18, 1, "#d04848"),
  ("sprMirvoEnemySoldierTag", 18, 18, 9, 18, 4, "#6a8a40"),
  ("sprMirvoEnemySpitter", 22, 22, 11, 22, 4, "#80b040"),
  ("sprMirvoEnemyZappyTag", 18, 18, 9, 18, 4, "#f0e040"),
  ("sprMirvoEnemySleepyTag", 18, 18, 9, 18, 1, "#8080d0"),
  ("sprMirvoEnemyNinjaFruit", 18, 20, 9, 20, 1, "#e07030"),
  ("sprMirvoEnemyFruitWarrior", 20, 24, 10, 24, 1, "#c03050"),
  ("sprMirvoEnemyBlueberapple", 20, 20, 10, 20, 1, "#4050c0"),
  ("sprMirvoEnemySlimmy", 22, 18, 11, 18, 1, "#50c050"),
  ("sprMirvoZappyTagExplosion", 48, 48, 24, 36, 10, "#fff060", "none"),
  ("sprMirvoSleepyTagExplosion", 96, 61, 48, 31, 10, "#a0a0ff", "rect"),
  ("sprMirvoSleepyTagStarPart", 10, 10, 5, 5, 1, "#ffff80", "none"),
  ("sprMirvoFruitWarriorSmoke", 12, 12, 6, 6, 1, "#d0d0d0", "none"),
  # enemy shots and splashes
  ("sprMirvoSoldierTagProjectile", 8, 8, 4, 4, 5, "#ffd040", "rect"),
  ("sprMirvoZappyTagProjectile", 12, 12, 6, 6, 5, "#fff060", "ellipse"),
  ("sprMirvoSpitterProjectile", 12, 12, 6, 6, 6, "#90d040", "ellipse"),
  ("sprMirvoCursedTrollFaceProjectile", 16, 24, 8, 12, 6, "#b040d0", "rect"),
  ("sprMirvoBlueberappleSplash", 108, 90, 54, 45, 1, "#3848a8", "ellipse"),
  ("sprMirvoSlimmySplash", 108, 90, 54, 45, 1, "#40a840", "ellipse"),
]
sprites = []
# Stand-in pictures asked for by name where the sprite's name alone would not choose one.
LOOKS = {"sprMirvoTowerSlot": "shape", "sprMirvoTowerSlotCursor": "shape"}
for row in S:
  name, w, h, xo, yo, fr, col = row[:7]
  e = {"name": name, "w": w, "h": h, "xorig": xo, "yorig": yo, "frames": fr, "speed": 1, "colour": col,
       "mask": row[7] if len(row) > 7 else "rect"}
  if len(row) > 8: e["bbox"] = row[8]
  if name in LOOKS: e["look"] = LOOKS[name]
  sprites.append(e)
snd = lambda n, l=0.3: {"name": n, "length": l}
sounds = [snd(n) for n in [
  "sndMirvoWaveStart", "sndMirvoTowerPlaced", "sndMirvoTowerSold", "sndMirvoUIError", "sndMirvoUICancel",
  "sndMirvoUIMove", "sndMirvoUISelect", "sndMirvoBronzeCoin", "sndMirvoSilverCoin", "sndMirvoGoldenCoin",
  "sndMirvoHeart", "sndMirvoExplosion", "sndMirvoElectricExplosion", "sndMirvoProjectileHit", "sndMirvoEnemyKilled",
  "sndMirvoHealthyJarBreak", "sndMirvoTFKilled", "sndMirvoFinalBossKilled", "sndMirvoSleepyTagKilled",
  "sndMirvoSplashEnemyKilled", "sndMirvoEnemyHidden", "sndMirvoEnemyAppear"]]
sounds += [snd("sndMirvoClear", 2.0),
           {"name": "musMirvoDefault", "music": True, "length": 96, "loop_start": 0, "loop_end": 96}]
pts = [(112, -16), (112, 104), (48, 104), (48, 248), (112, 248), (112, 184), (208, 184), (208, 72), (352, 72),
       (352, 184), (288, 184), (288, 368)]
out = {"sprites": sprites,
       "backgrounds": [{"name": "bgMirvoPath", "w": 16, "h": 16, "colour": "#b48c5c", "tileset": True}], "sounds": sounds,
       "fonts": [{"name": "fMirvoSmall", "size": 8, "bold": False}, {"name": "fMirvoMedium", "size": 14, "bold": True}],
       "paths": [{"name": "pMirvoDefault", "points": [[x, y, 100] for x, y in pts], "closed": False, "smooth": False,
                  "precision": 4}],
       "shaders": [], "timelines": []}
root = pathlib.Path(__file__).resolve().parent.parent.parent
(root / "assets/manifests/mirvo.json").write_text(json.dumps(out, indent=1) + "\n")
