#pragma once
// Objects, assets and rooms of other subsystems that the Kid only tests for,
// found by name so the Kid works whether or not they are built in.
#include <string_view>

#include "engine/engine.h"

namespace kid {

// Object index by name, -1 when no such object is registered.
int obj(std::string_view name);
// Asset id by name (sprite, sound, font...), -1 when none.
int asset(std::string_view name);
// Room index by name, -1 when none.
int roomIndex(std::string_view name);
bool inRoom(std::string_view name);

bool meet(const engine::Instance& self, double x, double y, std::string_view name);
engine::Instance* placeAt(const engine::Instance& self, double x, double y, std::string_view name);
bool exists(std::string_view name);
engine::Instance* firstOf(std::string_view name);
// Runs fn on every instance of the named kind (nothing when the kind is unknown).
void withName(std::string_view name, const std::function<void(engine::Instance&)>& fn);

// Reads a named variable of an instance through its dump entry (0 when absent).
double var(const engine::Instance& inst, std::string_view name);

// Sound played once at priority 0; -1 when the sound is unknown.
double play(int snd);

// Rooms of the restyled stage.
bool isBedoRoom();

}  // namespace kid
