// The kill test: plays the real game headless in a child process (purchases
// in the workshop, the sound and music switches, runs that end, pauses) and
// kills it with SIGKILL at random moments: inside a random save, between its
// temporary file and the rename (so also between two saves); between the two
// writes of a purchase; or at a random time. After every kill:
//   - every save file holds, byte for byte, either its old text or a text the
//     game wrote, so it parses and has either its old or its new values;
//   - the bank and the bought levels together are worth no less than before
//     the child started (no purchase leaves less scrap without its level);
//   - the next launch clears away the temporary file the kill left.
// The game goes on from what the kill left, launch after launch.
//
//   save_kill --kills N --seed S [--data DIR]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/base/save.hpp"
#include "core/game.hpp"
#include "headless/harness.hpp"
#include "play_script.hpp"
#include "rt/ini.hpp"

#ifndef SCRAPDIVE_DATA_DIR
#define SCRAPDIVE_DATA_DIR "data"
#endif

namespace {

namespace fs = std::filesystem;

const char* const kSaveFiles[] = {"settings.ini", "scores.ini", "gadgets.ini", "achievements.ini"};

enum ChildExit { kDone = 0, kBadArgs = 2, kStaleTemporary = 3, kStuck = 4, kNoStart = 5 };

std::optional<std::string> slurp(const fs::path& p) {
  std::error_code ec;
  if (!fs::exists(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ---------------------------------------------------------------- the child

// Appends one record, "<file> <length>\n<text>\n", in one write.
void journal(int fd, const std::string& file, const std::string& text) {
  std::string rec = file + " " + std::to_string(text.size()) + "\n" + text + "\n";
  const char* p = rec.data();
  size_t left = rec.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

// die_at_save: the child kills itself inside that save (its new text written,
// not yet renamed); die_in_purchase: inside the second save of that press of
// a buy box, when the first of the purchase's two files is written and the
// other is not.
int child(std::uint64_t seed, const fs::path& dir, const fs::path& journal_path, long die_at_save,
          long die_in_purchase, const fs::path& data) {
  int jfd = ::open(journal_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (jfd < 0) return kBadArgs;
  long saves = 0, presses = 0, saves_since_press = 0;
  rt::IniFile::before_rename_hook() = [&](const fs::path& tmp) {
    std::string file = tmp.stem().string();  // "scores.ini.tmp-XXXXXX" -> "scores.ini"
    journal(jfd, file, slurp(tmp).value_or(""));
    ++saves_since_press;
    if (++saves == die_at_save || (presses == die_in_purchase && saves_since_press == 2)) ::raise(SIGKILL);
    return true;
  };
  rt::headless::HarnessConfig cfg;
  cfg.save_dir = dir;
  cfg.data_dir = data;
  cfg.seed = seed;
  rt::headless::Harness h(cfg);
  game::Game g;
  std::string error;
  if (!h.start(g, &error)) {
    std::fprintf(stderr, "save_kill child: cannot start: %s\n", error.c_str());
    return kNoStart;
  }
  h.run(1);
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().find(".tmp-") != std::string::npos) {
      std::fprintf(stderr, "save_kill child: the launch left %s\n", e.path().filename().c_str());
      return kStaleTemporary;
    }
  }
  std::mt19937_64 rng(seed);
  game::play::Round round(h);
  round.before_buy_press = [&] {
    ++presses;
    saves_since_press = 0;
  };
  for (int r = 0; r < 4; ++r) {
    int gadget = static_cast<int>(rng() % game::kGadgets);
    int presses = 1 + static_cast<int>(rng() % 3);
    bool ok = round.buy(gadget, presses) && round.switch_sound_and_music() && round.fly_a_run(rng() % 2 == 0);
    if (!ok) {
      std::fprintf(stderr, "save_kill child: the round got stuck (room frame %d)\n", h.world().room_frame());
      return kStuck;
    }
  }
  return kDone;
}

// --------------------------------------------------------------- the parent

struct Record {
  std::string file, text;
};

std::vector<Record> read_journal(const fs::path& p) {
  std::vector<Record> out;
  std::string all = slurp(p).value_or("");
  size_t at = 0;
  while (at < all.size()) {
    size_t nl = all.find('\n', at);
    if (nl == std::string::npos) break;
    std::istringstream head(all.substr(at, nl - at));
    Record r;
    size_t len = 0;
    if (!(head >> r.file >> len) || nl + 1 + len + 1 > all.size()) break;  // cut off by the kill
    r.text = all.substr(nl + 1, len);
    out.push_back(std::move(r));
    at = nl + 1 + len + 1;
  }
  return out;
}

// The bank and every bought level at its price, as the files hold them.
double wealth(const fs::path& dir) {
  game::State s;
  s.save_dir = dir;
  game::load_scores(s);
  game::load_gadgets(s);
  double w = s.scrap_saved;
  for (int g = 0; g < game::kGadgets; ++g)
    for (int l = 0; l < s.gadget[static_cast<size_t>(g)]; ++l)
      w += game::kGadgetTable[static_cast<size_t>(g)].price[static_cast<size_t>(l)];
  return w;
}

void write_start(const fs::path& dir, std::mt19937_64& rng) {
  std::ofstream(dir / "settings.ini") << "[tutorial]\ntutorial_on=0\nhint_workshop_on=4\nwater_only_on=0\n[misc]\nmission="
                                      << 1 + rng() % 49 << "\n";
  std::ofstream(dir / "scores.ini") << "[scrap]\nscrap_saved=" << 20000 + rng() % 60000 << "\n";
  std::ofstream g(dir / "gadgets.ini");
  g << "[gadgets]\n";
  for (const game::GadgetInfo& info : game::kGadgetTable) g << info.key << "=" << rng() % 3 << "\n";
}

// Keeps the workshop open for business: a low bank is topped up, all-built
// gadgets are taken down a level, as a test set-up between launches.
void refill(const fs::path& dir, std::mt19937_64& rng) {
  rt::IniFile scores(dir / "scores.ini");
  if (scores.read_number("scrap", "scrap_saved", 0) < 20000) {
    scores.write_number("scrap", "scrap_saved", 40000 + static_cast<double>(rng() % 40000));
    scores.save();
  }
  rt::IniFile gadgets(dir / "gadgets.ini");
  for (const game::GadgetInfo& info : game::kGadgetTable)
    if (gadgets.read_number("gadgets", info.key, 0) >= 3) gadgets.write_number("gadgets", info.key, rng() % 3);
  gadgets.save();
}

struct Tally {
  int in_saves = 0, in_purchases = 0, timed = 0, finished = 0, saves = 0, gains = 0;
};

// What a kill must leave; empty when it holds.
std::string check(const fs::path& dir, const std::map<std::string, std::optional<std::string>>& before,
                  const std::vector<Record>& written, double wealth_before) {
  for (const char* f : kSaveFiles) {
    std::optional<std::string> now = slurp(dir / f);
    const std::optional<std::string>& old = before.at(f);
    if (!now) {
      if (old) return std::string(f) + " is gone";
      continue;
    }
    bool known = old && *now == *old;
    for (const Record& r : written) known = known || (r.file == f && r.text == *now);
    if (!known) return std::string(f) + " holds neither its old text nor one the game wrote:\n" + *now;
    auto ini = rt::IniFile::from_text(*now);
    for (const rt::IniFile::Entry& e : ini->entries())
      if (!rt::parse_number(e.value))
        return std::string(f) + ": " + e.section + "/" + e.key + " is not a number: " + e.value;
  }
  double after = wealth(dir);
  if (after < wealth_before)
    return "the bank and the levels were worth " + std::to_string(wealth_before) + " and are worth " +
           std::to_string(after) + ": a purchase left less scrap without its level";
  return {};
}

int parent(long kills, std::uint64_t seed, const fs::path& self, const fs::path& data) {
  std::mt19937_64 rng(seed);
  fs::path base = fs::temp_directory_path() / ("scrapdive-kill-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
  fs::path dir = base / "saves";
  fs::remove_all(base);
  fs::create_directories(dir);
  write_start(dir, rng);
  Tally tally;
  // How long a child lives unkilled, learned from the children that finish.
  double life_ms = 3000;
  for (long k = 0; k < kills;) {
    refill(dir, rng);
    std::map<std::string, std::optional<std::string>> before;
    for (const char* f : kSaveFiles) before[f] = slurp(dir / f);
    double wealth_before = wealth(dir);
    fs::path jpath = base / ("journal-" + std::to_string(k));
    fs::remove(jpath);
    // Two in five inside any save, two in five between the two writes of a
    // purchase, one in five at a random time.
    int how = static_cast<int>(rng() % 5);
    bool self_kill = how < 4;
    long die_at = how < 2 ? 1 + static_cast<long>(rng() % 80) : 0;
    long die_in_purchase = how == 2 || how == 3 ? 1 + static_cast<long>(rng() % 8) : 0;
    double delay_ms = std::uniform_real_distribution<double>(0, life_ms)(rng);
    std::uint64_t child_seed = seed * 100003 + static_cast<std::uint64_t>(k);

    auto started = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
      std::string s = std::to_string(child_seed), d = std::to_string(die_at), l = std::to_string(die_in_purchase);
      ::execl(self.c_str(), self.c_str(), "--child", "--seed", s.c_str(), "--dir", dir.c_str(), "--journal",
              jpath.c_str(), "--die-at-save", d.c_str(), "--die-in-purchase", l.c_str(), "--data", data.c_str(),
              static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    int status = 0;
    bool reaped = false;
    if (!self_kill) {
      // A timed kill: the child is killed wherever it is.
      while (!reaped) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
          reaped = true;
        } else if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() >=
                   delay_ms) {
          ::kill(pid, SIGKILL);
          break;
        } else {
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
      }
    }
    if (!reaped) ::waitpid(pid, &status, 0);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::vector<Record> written = read_journal(jpath);
    tally.saves += static_cast<int>(written.size());

    bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == kDone)) {
      std::fprintf(stderr, "save_kill: seed %llu, launch %ld: the game ended with %s %d\n",
                   static_cast<unsigned long long>(seed), k, WIFSIGNALED(status) ? "signal" : "exit code",
                   WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
      return 1;
    }
    if (std::string why = check(dir, before, written, wealth_before); !why.empty()) {
      std::fprintf(stderr, "save_kill: seed %llu, launch %ld (%s after %zu saves): %s (the files are in %s)\n",
                   static_cast<unsigned long long>(seed), k,
                   !killed          ? "not killed"
                   : how < 2        ? "killed inside a save"
                   : how < 4        ? "killed inside a purchase"
                                    : "killed at a random time",
                   written.size(), why.c_str(), dir.c_str());
      return 1;
    }
    if (killed && wealth(dir) > wealth_before) ++tally.gains;  // a level left unpaid: the player's gain
    if (killed) {
      ++k;
      ++(how < 2 ? tally.in_saves : how < 4 ? tally.in_purchases : tally.timed);
    } else {
      ++tally.finished;
      life_ms = ms;
    }
  }
  std::printf(
      "save_kill: seed %llu: %d kills inside saves, %d between a purchase's two writes, %d at random times; "
      "%d launches played out; %d saves; %d kills left a level unpaid or a run's scrap banked: ok\n",
      static_cast<unsigned long long>(seed), tally.in_saves, tally.in_purchases, tally.timed, tally.finished,
      tally.saves, tally.gains);
  fs::remove_all(base);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> a;
  bool is_child = false;
  for (int i = 1; i < argc; ++i) {
    std::string k = argv[i];
    if (k == "--child") {
      is_child = true;
    } else if (i + 1 < argc) {
      a[k] = argv[++i];
    }
  }
  try {
    fs::path data = a.count("--data") ? fs::path(a["--data"]) : fs::path(SCRAPDIVE_DATA_DIR);
    std::uint64_t seed = a.count("--seed") ? std::stoull(a["--seed"]) : 1;
    if (is_child)
      return child(seed, a.at("--dir"), a.at("--journal"), a.count("--die-at-save") ? std::stol(a["--die-at-save"]) : 0,
                   a.count("--die-in-purchase") ? std::stol(a["--die-in-purchase"]) : 0, data);
    if (!a.count("--kills")) throw std::invalid_argument("no --kills");
    return parent(std::stol(a["--kills"]), seed, fs::canonical("/proc/self/exe"), data);
  } catch (const std::exception&) {
    std::fprintf(stderr, "usage: save_kill --kills N --seed S [--data DIR]\n");
    return 2;
  }
}
