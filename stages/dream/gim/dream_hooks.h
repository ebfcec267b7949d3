#pragma once
// The dream stage's frame (its room chain and twist transition) lives apart
// from the gimmicks; the card door and the queen reach it through these hooks,
// which a test can swap for counters.
namespace dreamgim {

// Starts the stage's room transition (the frame creates its transition object).
extern void (*dreamStartTransition)();
// True while a transition object exists.
extern bool (*dreamTransitionRunning)();
// The next room of the stage's chain, at once.
extern void (*dreamGotoNext)();

}  // namespace dreamgim
