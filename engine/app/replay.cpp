/*
 * Turns replay text into key and gamepad input at set steps, and judges the conditions that can
 * end a run. replay_load reads a file and replay_parse sorts its lines into sections and events;
 * replay_format writes that structure back as text. ReplayPlayer plays it: before_step must run
 * ahead of each world step to apply the input due, and after_step behind it to notice a new room
 * and start the section waiting for it. Bindings and conditions both read the game's globals
 * through GlobalReader, which picks one value out of a full globals dump.
 */
#include "engine/app/replay.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <sstream>

#include "engine/core/internal.h"
#include "engine/core/rng_internal.h"
#include "engine/core/real.h"
#include "engine/input/input.h"
#include "engine/io/files.h"

namespace engine {

namespace {
const char* kForms =
    "expected 'STEP down|up KEY', 'FROM-TO KEY', 'STEP KEY' or '@rRoom'; KEY is a binding "
    "(left right up down jump shoot restart pause), key:NN, a gamepad constant (gp_face1) or a code";

// Read in both directions: parse_key turns a name into its code, and replay_format a code into its
// name.
const std::vector<std::pair<std::string, int>>& pad_names() {
  static const std::vector<std::pair<std::string, int>> names = {
      {"gp_face1", gp_face1},         {"gp_face2", gp_face2},         {"gp_face3", gp_face3},
      {"gp_face4", gp_face4},         {"gp_shoulderl", gp_shoulderl}, {"gp_shoulderr", gp_shoulderr},
      {"gp_shoulderlb", gp_shoulderlb}, {"gp_shoulderrb", gp_shoulderrb}, {"gp_select", gp_select},
      {"gp_start", gp_start},         {"gp_stickl", gp_stickl},       {"gp_stickr", gp_stickr},
      {"gp_padu", gp_padu},           {"gp_padd", gp_padd},           {"gp_padl", gp_padl},
      {"gp_padr", gp_padr}};
  return names;
}

// Steps stop well short of overflow; a span's release (one past its end) stays in range.
constexpr long long kMaxStep = 1000000000000LL;

// Accepts digits alone, so a sign or a space fails. The limit of 13 digits is enough for kMaxStep
// and keeps stoll far from overflow, so it cannot throw here.
bool whole(const std::string& s, long long& v) {
  if (s.empty() || s.size() > 13) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  v = std::stoll(s);
  return true;
}

// Keyboard codes run from 0 to 255 and gamepad buttons from 32769 to 32788. before_step relies on
// the gap when it sends codes from 32769 up to the gamepad.
bool valid_code(long long c) { return (c >= 0 && c <= 255) || (c >= 32769 && c <= 32788); }

// A KEY word: a binding name, key:NN, a gamepad constant or a code.
bool parse_key(const std::string& w, ReplayEvent& e, std::string& why) {
  for (auto& [name, global] : replay_binding_names())
    if (w == name) {
      // Only the name is kept. The code is looked up when the event is played, so the replay
      // follows whatever key the game has bound by then.
      e.binding = name;
      return true;
    }
  for (auto& [name, code] : pad_names())
    if (w == name) {
      e.code = code;
      return true;
    }
  long long n = 0;
  if (w.rfind("key:", 0) == 0) {
    // The prefix is for keyboard codes alone: key:32769 is refused, while a bare 32769 is accepted
    // further down.
    if (!whole(w.substr(4), n) || n > 255) {
      why = "bad key code '" + w + "' (key:0 to key:255)";
      return false;
    }
    e.code = static_cast<int>(n);
    return true;
  }
  if (!whole(w, n)) {
    why = "unknown key '" + w + "'";
    return false;
  }
  if (!valid_code(n)) {
    why = "code " + w + " is neither a key code nor a gamepad button";
    return false;
  }
  e.code = static_cast<int>(n);
  return true;
}

// Also strips the carriage return of Windows line ends, which would otherwise make a note such as
// "fight" fail its exact comparison.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A global's value as the dump gives it.
struct GlobalReader : VarSink {
  // Set want and index before passing the reader to globals_dump. Each global is then offered to
  // one of the put overloads, and those with another name are ignored.
  std::string want;
  int index = -1;
  // found means the name exists; in_range means the index suits its value too. A list without an
  // index, an index on a single value and an index past the end all leave found true and in_range
  // false.
  bool found = false, in_range = false;
  std::optional<double> num;
  std::optional<std::string> str;
  void put(std::string_view n, double v) override {
    if (n != want) return;
    found = true;
    in_range = index < 0;
    if (in_range) num = v;
  }
  void put(std::string_view n, const std::string& v) override {
    if (n != want) return;
    found = true;
    in_range = index < 0;
    if (in_range) str = v;
  }
  void put(std::string_view n, const std::vector<double>& v) override {
    if (n != want) return;
    found = true;
    in_range = index >= 0 && static_cast<size_t>(index) < v.size();
    if (in_range) num = v[static_cast<size_t>(index)];
  }
  void put(std::string_view n, const std::vector<std::string>& v) override {
    if (n != want) return;
    found = true;
    in_range = index >= 0 && static_cast<size_t>(index) < v.size();
    if (in_range) str = v[static_cast<size_t>(index)];
  }
  // A list of lists counts as found but never in range, so until_holds reports an error for it
  // with or without an index.
  void put(std::string_view n, const std::vector<std::vector<double>>&) override {
    if (n == want) found = true;
  }
};
}  // namespace

// Pairs the word used in a replay with the global that holds the game's binding.
const std::vector<std::pair<std::string, std::string>>& replay_binding_names() {
  static const std::vector<std::pair<std::string, std::string>> names = {
      {"left", "leftButton"},   {"right", "rightButton"}, {"up", "upButton"},           {"down", "downButton"},
      {"jump", "jumpButton"},   {"shoot", "shootButton"}, {"restart", "restartButton"}, {"pause", "pauseButton"}};
  return names;
}

// Reads the global afresh on every call, so a key rebound during the run counts from the next
// press. Gives -1 when the name is unknown, the global has no number at that place, or the number
// is no valid code.
int replay_binding_code(const std::string& name) {
  for (auto& [n, global] : replay_binding_names()) {
    if (n != name) continue;
    GlobalReader g;
    g.want = global;
    g.index = 0;  // the keyboard half of the binding
    globals_dump(g);
    if (!g.num || !valid_code(static_cast<long long>(*g.num))) return -1;
    return static_cast<int>(*g.num);
  }
  return -1;
}

// Works line by line: the text after '#' is taken as a note first, then the rest is split into
// words. Section 0 has no room and holds whatever comes before the first '@' line. On an error,
// err names the file and line, and out is left partly filled.
bool replay_parse(const std::string& text, const std::string& file, Replay& out, std::string& err) {
  out = Replay{};
  out.file = file;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  // Set by an "exact press intended" note on a line of its own and used up by the next entry. A
  // note on the same line as an entry marks that entry directly.
  bool exact_next = false;
  bool fight_next = false;  // a "# fight" after entries starts at the next one
  bool section_empty = true;
  while (std::getline(in, line)) {
    ++n;
    std::string note;
    auto hash = line.find('#');
    if (hash != std::string::npos) {
      note = trim(line.substr(hash + 1));
      line.erase(hash);
    }
    // This reference dies when a section is pushed below; that branch goes straight on to the next
    // line, where it is taken anew.
    ReplaySection& sec = out.sections.back();
    if (note == "death intended") ++sec.deaths_intended;
    // "stage": set as the next stage door's room is entered; "room": as the next room is.
    for (const char* where : {"stage", "room"}) {
      const std::string gen = std::string("generator at the next ") + where + ":";
      if (note.rfind(gen, 0) != 0) continue;
      std::istringstream gs(note.substr(gen.size()));
      std::string a, b, c, extra;
      long long seed = 0, calls = 0, draws = 0;
      // Exactly three numbers must follow: "12 3 40" gives seed 12, 3 calls and 40 draws, while a
      // fourth word fills extra and is an error.
      if (!(gs >> a >> b >> c) || (gs >> extra) || !whole(a, seed) || !whole(b, calls) || !whole(c, draws) ||
          draws > 100000000) {  // draws are replayed one by one
        err = file + ":" + std::to_string(n) + ": '# " + gen + "' takes three whole numbers (seed, calls, draws up to 100000000)";
        return false;
      }
      // Both kinds of note share the same three fields, so a section can hold only one of them.
      if (sec.stage_generator || sec.room_generator) {
        err = file + ":" + std::to_string(n) + ": a second generator note in one section";
        return false;
      }
      (where[0] == 's' ? sec.stage_generator : sec.room_generator) = true;
      sec.generator_seed = static_cast<double>(seed);
      sec.generator_calls = static_cast<unsigned long long>(calls);
      sec.generator_draws = static_cast<unsigned long long>(draws);
    }
    if (note == "fight") {
      sec.fight = true;
      // A note ahead of the section's entries covers it from the start and leaves fight_from
      // alone. After an entry, the step of the next one is recorded instead.
      fight_next = !section_empty;
    }
    // "exact press intended: why" carries its reason on the line.
    bool exact = note == "exact press intended" || note.rfind("exact press intended:", 0) == 0;
    std::istringstream ls(line);
    std::vector<std::string> w;
    for (std::string t; ls >> t;) w.push_back(t);
    auto bad = [&](const std::string& why) {
      err = file + ":" + std::to_string(n) + ": " + why + " (" + kForms + ")";
      return false;
    };
    if (w.empty()) {
      exact_next = exact_next || exact;
      continue;
    }
    if (w[0][0] == '@') {
      if (w.size() != 1 || w[0].size() < 2) return bad("a section line holds one room name after '@'");
      ReplaySection s;
      s.room = w[0].substr(1);
      s.line = n;
      out.sections.push_back(s);
      // Notes still waiting for an entry do not carry over into the new section.
      exact_next = false;
      fight_next = false;
      section_empty = true;
      continue;
    }
    ReplayEvent e;
    e.line = n;
    // Steps are kept as written, relative to the start of this section; the player adds the
    // section's origin.
    e.section = static_cast<int>(out.sections.size()) - 1;
    e.exact = exact || exact_next;
    exact_next = false;
    section_empty = false;
    long long from = 0, to = 0;
    if (w.size() == 3) {
      if (!whole(w[0], from) || from > kMaxStep) return bad("bad step '" + w[0] + "'");
      if (w[1] == "down") e.down = true;
      else if (w[1] == "up") e.down = false;
      else return bad("bad action '" + w[1] + "'");
      std::string why;
      if (!parse_key(w[2], e, why)) return bad(why);
      e.step = from;
      if (fight_next) sec.fight_from = from;
      fight_next = false;
      out.events.push_back(e);
      continue;
    }
    if (w.size() != 2) return bad("malformed line");
    // Without a dash the span is one step long. A leading dash, as in "-5", leaves an empty first
    // half, which whole refuses.
    auto dash = w[0].find('-');
    bool span_ok = dash == std::string::npos ? whole(w[0], from) && (to = from, true)
                                             : whole(w[0].substr(0, dash), from) && whole(w[0].substr(dash + 1), to);
    if (!span_ok || to >= kMaxStep) return bad("bad step or span '" + w[0] + "'");
    if (to < from) return bad("span '" + w[0] + "' ends before it starts");
    std::string why;
    if (!parse_key(w[1], e, why)) return bad(why);
    e.step = from;
    e.down = true;
    if (fight_next) sec.fight_from = from;
    fight_next = false;
    out.events.push_back(e);
    // The release comes one step after the last one held: "120-125 left" presses at 120 and
    // releases at 126, and "120 left" releases at 121.
    e.step = to + 1;
    e.down = false;
    // The exact mark belongs to the press, not to the release made from the same line.
    e.exact = false;
    out.events.push_back(e);
  }
  return true;
}

bool replay_load(const std::string& file, Replay& out, std::string& err) {
  // Any kind of file will do (a pipe from another program too), read no further than a
  // replay far longer than any route: /dev/zero is no replay.
  std::string text, why;
  if (!read_named_file(file, text, kMaxReplayFileBytes, why)) {
    // The reason is recognised by its wording, so a change to the messages of read_named_file has
    // to be matched here. Those with "more than" pass through unchanged.
    const std::string kind = "not a file";
    if (why.ends_with(kind)) why.replace(why.size() - kind.size(), kind.size(), "not a replay file");
    else if (why.find("more than") == std::string::npos) why = "cannot read the replay file: " + why;
    err = file + ": " + why;
    return false;
  }
  if (!replay_parse(text, file, out, err)) return false;
  if (out.events.empty() && out.sections.size() <= 1)
    std::fprintf(stderr, "qlmr2: %s: the replay holds no input; the run plays without any\n", file.c_str());
  return true;
}

// Goes section by section, since event steps only compare within one section. Where it can, it
// joins a press and its release into one span, undoing the split made by replay_parse.
std::string replay_format(const Replay& r) {
  std::ostringstream o;
  auto key = [](const ReplayEvent& e) {
    if (!e.binding.empty()) return e.binding;
    for (auto& [name, code] : pad_names())
      if (code == e.code) return name;
    return "key:" + std::to_string(e.code);
  };
  for (size_t s = 0; s < r.sections.size(); ++s) {
    const ReplaySection& sec = r.sections[s];
    if (!sec.room.empty()) o << "@" << sec.room << "\n";
    for (int d = 0; d < sec.deaths_intended; ++d) o << "# death intended\n";
    if (sec.stage_generator || sec.room_generator)
      o << "# generator at the next " << (sec.stage_generator ? "stage" : "room") << ": "
        << static_cast<long long>(sec.generator_seed) << " " << sec.generator_calls << " " << sec.generator_draws << "\n";
    // A fight with a known step is written just before the first entry at or after it, where the
    // parser will pick that step up again. Otherwise the note goes ahead of the entries.
    bool fight_due = sec.fight && sec.fight_from > 0;
    if (sec.fight && !fight_due) o << "# fight\n";
    std::vector<const ReplayEvent*> evs;
    for (const ReplayEvent& e : r.events)
      if (e.section == static_cast<int>(s)) evs.push_back(&e);
    // Stable, because the order of a press and a release on the same step changes the result.
    std::stable_sort(evs.begin(), evs.end(), [](auto* a, auto* b) { return a->step < b->step; });
    std::vector<bool> used(evs.size(), false);
    for (size_t i = 0; i < evs.size(); ++i) {
      if (used[i]) continue;
      const ReplayEvent& e = *evs[i];
      if (fight_due && e.step >= sec.fight_from) {
        o << "# fight\n";
        fight_due = false;
      }
      std::string tail = e.exact ? "  # exact press intended" : "";
      size_t up = i;
      if (e.down)
        for (size_t j = i + 1; j < evs.size(); ++j)
          if (!used[j] && evs[j]->binding == e.binding && evs[j]->code == e.code) {
            // Only the next event of the same key is looked at. If it is a release on a later step
            // the two are joined: down at 120 and up at 126 become "120-125". A second press, or a
            // release on the same step, leaves up equal to i, and the events are written as
            // separate lines.
            if (!evs[j]->down && evs[j]->step > e.step) up = j;
            break;
          }
      if (up != i) {
        // Marks the release as already written, so the outer loop passes over it.
        used[up] = true;
        long long to = evs[up]->step - 1;
        if (to == e.step) o << e.step << " " << key(e) << tail << "\n";
        else o << e.step << "-" << to << " " << key(e) << tail << "\n";
      } else {
        o << e.step << (e.down ? " down " : " up ") << key(e) << tail << "\n";
      }
    }
  }
  return o.str();
}

// An origin of -1 marks a section that has not started. Section 0 gets origin 0, so its steps
// count from the start of the program. by_section_ holds indexes into the events, sorted by step,
// with events of equal step left in file order.
ReplayPlayer::ReplayPlayer(const Replay& r)
    : r_(r), origins_(r.sections.size(), -1), by_section_(r.sections.size()), next_(r.sections.size(), 0) {
  origins_[0] = 0;
  for (size_t i = 0; i < r.events.size(); ++i) by_section_[static_cast<size_t>(r.events[i].section)].push_back(i);
  for (auto& list : by_section_)
    std::stable_sort(list.begin(), list.end(), [&](size_t a, size_t b) { return r.events[a].step < r.events[b].step; });
  started(0);
  // The room the run stands in before its first step counts as entered.
  after_step(0, room_get_name(room));
}

// Hands over the generator state as the section starts, so the "next" stage or room in the note is
// counted from that moment.
void ReplayPlayer::started(size_t section) {
  const ReplaySection& sec = r_.sections[section];
  if (sec.stage_generator)
    random_at_next_stage_entry({sec.generator_seed, sec.generator_calls, sec.generator_draws});
  if (sec.room_generator)
    random_at_next_room_entry({sec.generator_seed, sec.generator_calls, sec.generator_draws});
}

// step is the number of the step about to run, so the first call passes 1.
void ReplayPlayer::before_step(long long step) {
  // Sections start in order: those before `open_` have no input left, those from `anchored_` on wait for their room.
  while (open_ < anchored_ && open_ < by_section_.size() && next_[open_] >= by_section_[open_].size()) ++open_;
  // Several sections can be active at once: input left over from an earlier one goes on after a
  // later one has started.
  for (size_t s = open_; s < anchored_ && s < by_section_.size(); ++s) {
    auto& list = by_section_[s];
    // Entries that are overdue are applied too, not lost. With origin 201, an entry at step 10 is
    // applied ahead of step 211.
    while (next_[s] < list.size() && origins_[s] + r_.events[list[next_[s]]].step <= step) {
      const ReplayEvent& e = r_.events[list[next_[s]++]];
      last_input_ = step;
      int code = e.code;
      if (!e.binding.empty()) {
        auto held = std::find_if(held_.begin(), held_.end(), [&](auto& h) { return h.first == e.binding; });
        if (!e.down && held != held_.end()) {
          code = held->second;  // release what the press pressed, whatever the bindings say now
          held_.erase(held);
        } else {
          // Reached by a press, or by a release with no remembered press, which uses the present
          // binding. An event whose binding has no usable code is dropped.
          code = replay_binding_code(e.binding);
          if (code < 0) continue;
          // A second press while the binding is held does not replace the code remembered from the
          // first, so each binding has one entry at most.
          if (e.down && held == held_.end()) held_.push_back({e.binding, code});
        }
      }
      if (code >= 32769) gamepad_button_set(0, code, e.down);
      else if (e.down) keyboard_key_press(code);
      else keyboard_key_release(code);
    }
  }
}

// A room counts as entered when its name changes, so restarting the same room does not. Only the
// next waiting section is compared, which makes sections start in file order, at most one per
// call.
void ReplayPlayer::after_step(long long step, const std::string& now) {
  bool entered = now != room_ || step == 0;
  room_ = now;
  if (!entered || anchored_ >= origins_.size()) return;
  if (r_.sections[anchored_].room == now) {
    // The section counts from the step after the entry: a room entered by step 200 gives origin
    // 201, and an entry at step 0 is applied ahead of step 201.
    origins_[anchored_] = step + 1;
    // Makes done count its tail from the start of the section even when the section holds no
    // input.
    last_input_ = std::max(last_input_, step + 1);
    started(anchored_);
    ++anchored_;
  }
}

// Puts the entries still to come back in order after their steps have changed. Those before next_
// are already applied and stay in place, so next_ remains correct.
void ReplayPlayer::resort() {
  for (size_t s = 0; s < by_section_.size(); ++s) {
    auto& list = by_section_[s];
    std::stable_sort(list.begin() + static_cast<long>(next_[s]), list.end(),
                     [&](size_t a, size_t b) { return r_.events[a].step < r_.events[b].step; });
  }
}

// Sections still waiting for their room are not counted, so one whose room never comes cannot keep
// the run from ending.
bool ReplayPlayer::all_applied() const {
  for (size_t s = open_; s < anchored_ && s < by_section_.size(); ++s)
    if (next_[s] < by_section_[s].size()) return false;
  return true;
}

bool ReplayPlayer::done(long long step) const { return all_applied() && step >= last_input_ + kTail; }

// A section still at -1 never started; run_headless reports each of these after the run.
std::vector<int> ReplayPlayer::waiting() const {
  std::vector<int> out;
  for (size_t s = 0; s < origins_.size(); ++s)
    if (origins_[s] < 0) out.push_back(static_cast<int>(s));
  return out;
}

// Checks the form only. Whether the room or global exists is found out later, when the run starts
// or the condition is tested.
bool until_parse(const std::string& text, UntilCondition& out, std::string& err) {
  out = UntilCondition{};
  const std::string form = " (expected room=NAME, global.NAME, global.NAME=VALUE or global.NAME[I]=VALUE)";
  if (text.rfind("room=", 0) == 0 && text.size() > 5) {
    out.room = true;
    out.name = text.substr(5);
    return true;
  }
  if (text.rfind("global.", 0) != 0) {
    err = "--until '" + text + "' is not a condition" + form;
    return false;
  }
  std::string rest = text.substr(7);
  // The value is cut off before the bracket is looked for, so it may hold a '[' itself:
  // "global.a=b[2" gives name a and value "b[2".
  auto eq = rest.find('=');
  if (eq != std::string::npos) {
    out.has_value = true;
    out.value = rest.substr(eq + 1);
    rest.erase(eq);
  }
  auto br = rest.find('[');
  if (br != std::string::npos) {
    long long i = 0;
    // For "items[3]" the bracket is at 5 and the size is 8, so 8 - 5 - 2 = 1 character, "3", is
    // read. Testing the last character first keeps that length from going below zero.
    if (rest.back() != ']' || !whole(rest.substr(br + 1, rest.size() - br - 2), i) || i > 1000000) {
      err = "--until '" + text + "' has a bad index" + form;
      return false;
    }
    out.index = static_cast<int>(i);
    rest.erase(br);
  }
  bool ok = !rest.empty();
  for (char c : rest) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
  if (!ok) {
    err = "--until '" + text + "' names no global" + form;
    return false;
  }
  out.name = rest;
  return true;
}

// False with err set means the condition cannot be judged, and run_headless then stops. False
// without it means it does not hold yet. err is not cleared here, so it must come in empty.
bool until_holds(const UntilCondition& c, std::string& err) {
  if (c.room) return room_get_name(room) == c.name;
  GlobalReader g;
  g.want = c.name;
  g.index = c.index;
  globals_dump(g);
  if (!g.found) {
    err = "--until: there is no global named '" + c.name + "'";
    return false;
  }
  if (!g.in_range) {
    err = "--until: global." + c.name + (c.index >= 0 ? " has no element " + std::to_string(c.index) : " is a list: give an index");
    return false;
  }
  // Without a value, text holds when it is not empty. With one it must match exactly, and
  // "global.NAME=" waits for empty text.
  if (g.str) return c.has_value ? *g.str == c.value : !g.str->empty();
  // Numbers count as true only above 0.5, so 0.5 itself does not hold.
  if (!c.has_value) return *g.num > 0.5;
  try {
    size_t used = 0;
    double want = std::stod(c.value, &used);
    return used == c.value.size() && req(*g.num, want);
  } catch (...) {
    // A value that is no number, compared with a numeric global, simply does not hold and raises
    // no error.
    return false;
  }
}

}  // namespace engine
