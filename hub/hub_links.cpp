// Least forms of the hub areas' services, weak so the owners' definitions replace them.
#include "hub/hub_links.h"

__attribute__((weak)) void placeHubDoors(engine::RoomDef&, int) {}
