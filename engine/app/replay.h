#pragma once
// Replay files: scripted input for headless runs and route proofs.
//
// One entry a line, `#` starts a comment:
//   STEP down|up KEY     a key goes down or up before step STEP
//   FROM-TO KEY          KEY held from step FROM to step TO (up before TO + 1)
//   STEP KEY             held for that one step
//   @rRoomName           a section: its steps count from the first step of the
//                        next entry into that room (0 = before that first step)
// KEY is a binding name (left right up down jump shoot restart pause, read from
// the game's bindings when it is applied), key:NN (a key code 0-255), a gamepad
// constant (gp_face1 ... gp_padr) or a bare code. Lines before the first section
// count from the start of the run (step 1 is the first step).
// `# death intended` in a section allows one death there (one per note);
// `# exact press intended` on a press, or alone on the line before it, declares
// that press exact on purpose. `# fight` declares a fight from the next entry on
// (the whole section when it comes before the section's first entry).
// `# generator at the next stage: SEED CALLS DRAWS` sets the random generator,
// as the section starts, to be set so when the next stage's first room is
// entered (the whole-game replay gives each stage its own route's draws).
#include <string>
#include <vector>

namespace engine {

struct ReplayEvent {
  long long step = 0;   // counted from the start of the run or of its section
  bool down = true;
  int code = 0;         // key code or gamepad button (when `binding` is empty)
  std::string binding;  // "left", "jump", ...: resolved when applied
  int section = 0;      // index in Replay::sections
  int line = 0;
  bool exact = false;   // declared "# exact press intended"
};

struct ReplaySection {
  std::string room;  // empty for the lines before the first '@' (counted from the start)
  int line = 0;
  int deaths_intended = 0;
  bool fight = false;  // "# fight": the route report judges its moved presses by survival
  long long fight_from = 0;  // the section step the fight starts at (a boss met mid-room)
  bool stage_generator = false;  // "# generator at the next stage: ..."
  bool room_generator = false;   // "# generator at the next room: ..."
  double generator_seed = 0;
  unsigned long long generator_calls = 0, generator_draws = 0;
};

struct Replay {
  std::string file;
  std::vector<ReplaySection> sections{ReplaySection{}};
  std::vector<ReplayEvent> events;  // in file order
};

// Reads a replay; on failure `err` is "file:line: what (expected ...)" and the result false.
bool replay_load(const std::string& file, Replay& out, std::string& err);
bool replay_parse(const std::string& text, const std::string& file, Replay& out, std::string& err);
// The binding names a replay may use, and the global each is read from.
const std::vector<std::pair<std::string, std::string>>& replay_binding_names();
// The key code a binding name gives now (from the game's globals), or -1.
int replay_binding_code(const std::string& name);
// Writes a replay back as text (sections, spans folded where a down meets its up).
std::string replay_format(const Replay& r);

// Plays a replay into the engine's input, step by step.
class ReplayPlayer {
 public:
  static constexpr long long kTail = 300;  // steps run past the last input when no --steps

  explicit ReplayPlayer(const Replay& r);
  // Before step `step` (1 = the first step of the run): applies what is due.
  void before_step(long long step);
  // After step `step` ran, in room `room`: anchors a section entering its room.
  void after_step(long long step, const std::string& room);
  // Every input applied and kTail steps run since the last one.
  bool done(long long step) const;
  // Every input of every section that has started applied.
  bool all_applied() const;
  // The absolute step a section starts at, or -1 while its room has not been entered.
  long long origin(int section) const { return origins_[static_cast<size_t>(section)]; }
  // Sections whose room was never entered.
  std::vector<int> waiting() const;
  long long last_input() const { return last_input_; }
  // The replay's events still to come were moved: puts them back in step order.
  void resort();

 private:
  const Replay& r_;
  std::vector<long long> origins_;
  std::vector<std::vector<size_t>> by_section_;  // event indices by step within each section
  std::vector<size_t> next_;
  std::vector<std::pair<std::string, int>> held_;  // binding -> code it pressed
  std::string room_;
  long long last_input_ = 0;
  size_t anchored_ = 1;  // sections before it have started (in order)
  size_t open_ = 0;      // sections before it have no input left
  void started(size_t section);
};

// --until conditions: room=NAME, global.NAME, global.NAME=VALUE, global.NAME[i]=VALUE.
struct UntilCondition {
  bool room = false;
  std::string name;  // room or global name
  int index = -1;
  bool has_value = false;
  std::string value;
};
bool until_parse(const std::string& text, UntilCondition& out, std::string& err);
// Whether it holds now; `err` set (and false) when the global does not exist.
bool until_holds(const UntilCondition& c, std::string& err);

}  // namespace engine
