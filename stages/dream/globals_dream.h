#pragma once
// The dream stage's chain of rooms: the intro, four space rooms, six card rooms,
// four snow rooms, four dusk rooms, the forest, the clock fight and the outro.
// They stand together in the room table in this order, so every way out that
// asks for the next room (room_goto_next) walks this list.
#include <array>

#include "assets/rooms.h"
#include "engine/engine.h"

namespace dream {

inline constexpr int kStage = 3;
inline constexpr int kChainLength = 22;

inline const std::array<int, kChainLength>& chain() {
  static const std::array<int, kChainLength> rooms = {
      rCollab_DreamIntro,      rDulvaVisuals_1_Fenk,   rDulvaVisuals_2_Tibbo,  rDulvaVisuals_3_Mokebbo,
      rDulvaVisuals_4_Durbi,   rTibboVisuals_1_Ebbo,   rTibboVisuals_2_Fenk,   rTibboVisuals_2_Joker,
      rTibboVisuals_3_Durbi,   rTibboVisuals_4_Dulva,  rTibboVisuals_4_Queen,  rFenkVisuals_1_Durbi,
      rFenkVisuals_2_Mokebbo,  rFenkVisuals_3_Dulva,   rFenkViausls_4_Tibbo,   rDurbiVisuals_1_Tibbo,
      rDurbiVisuals_2_Dulva,   rDurbiVisuals_3_Fenk,   rDurbiVisuals_4_Mokebbo, rMokebboVisuals,
      rMokebboCollab_boss,     rMokebboCollab_DreamOutro};
  return rooms;
}

// Where a section ends the transition fades its music out and leaves a note
// box in the next section's first room; 0 when `r` ends no section.
int sectionNoteFrame(int r);
// The last rooms of the space, snow and dusk sections (the queen's room has no music to fade).
bool fadesMusicOnLeaving(int r);

}  // namespace dream
