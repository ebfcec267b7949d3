#pragma once
// Helpers for the framework's debug and test rooms.
#include <functional>
#include <string>

#include "engine/engine.h"

namespace sfroom {

// Places a kind known by name; a kind that does not exist (yet) is left out with a debug line.
void placeNamed(engine::RoomDef& r, const char* name, double x, double y,
                std::function<void(engine::Instance&)> code = {});
// The test beds' common look: grey, one 800 by 608 view.
void testRoomLook(engine::RoomDef& r);
// A tile of the test tile set under every plain block.
void tileBlocks(engine::RoomDef& r);
// `count` blocks in a row from (x, y), 32 pixels apart.
void blockRow(engine::RoomDef& r, double x, double y, int count);

// Room settings of gimmicks other subsystems own (each does nothing while its kind is unknown here).
void scaleGrav(engine::Instance& pushBlock, double factor);
void setOscillatorType(engine::Instance& o, double type);
// -1 keeps a default.
void setCannon(engine::Instance& c, double dir, double followPlayer, double delay, double bulletSpeed);
void setBalancePid(engine::Instance& p, double pid);
void setPastel(engine::Instance& s, double destroy, double waterSpeed);
void setSignText(engine::Instance& s, const std::string& text);
void setCherryCircle(engine::Instance& c, double motion, double numCherries, double radius, double dt);
void setRefreshTime(engine::Instance& b, double t);
void setToggleActive(engine::Instance& t, double active);
void setExpandHorizontal(engine::Instance& c, double horizontal);

}  // namespace sfroom
