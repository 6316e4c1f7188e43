// Every sprite name the game's code draws has a picture in the asset table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game_fixture.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// The sprite names the game's sources spell out, each with a file that names
// it: every name that ends in "_sprite", and every name given to a lookup
// (find_sprite, sprite_named) or to a picture field (.sprite, kSprite) as it
// stands.
std::map<std::string, std::string> names_in_code() {
  fs::path root = fs::path(SCRAPDIVE_SOURCE_DATA_DIR).parent_path();
  const std::regex literal(R"re("([a-z][a-z0-9_]*)")re");
  const std::regex lookup(
      R"re((?:find_sprite|sprite_id)\(\s*"([a-z0-9_]+)"\s*\)|sprite_named\([^,()]+,\s*"([a-z0-9_]+)"\s*\)|(?:\.sprite|kSprite)\s*=\s*"([a-z0-9_]+)")re");
  std::map<std::string, std::string> out;
  for (const char* folder : {"core", "player", "world", "hazards", "menus", "missions", "extras"}) {
    for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
      std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
      std::ifstream in(e.path());
      std::stringstream ss;
      ss << in.rdbuf();
      std::string text = ss.str(), rel = fs::relative(e.path(), root).string();
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        std::string name = (*it)[1];
        if (name.size() > 7 && name.ends_with("_sprite")) out.emplace(name, rel);
      }
      for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it)
        for (size_t g = 1; g < it->size(); ++g)
          if ((*it)[g].matched) out.emplace((*it)[g], rel);
    }
  }
  return out;
}

struct Pictures : ::testing::Test {
  static void SetUpTestSuite() {
    launch_ = new testing::Launch;
    launch_->start();
  }
  static void TearDownTestSuite() {
    delete launch_;
    launch_ = nullptr;
  }
  bool in_table(const std::string& name) {
    rt::Assets& a = launch_->w().assets();
    for (size_t id = 0; id < a.sprite_count(); ++id)
      if (a.sprite(static_cast<rt::SpriteId>(id)).name == name) return true;
    return false;
  }
  static inline testing::Launch* launch_ = nullptr;
};

TEST_F(Pictures, EveryNameTheCodeDrawsHasAPicture) {
  std::map<std::string, std::string> names = names_in_code();
  EXPECT_GT(names.size(), 60u) << "the scan finds the game's pictures";
  for (const auto& [name, file] : names)
    EXPECT_TRUE(in_table(name)) << name << " (" << file << ") has no entry in data/assets.ini";
}

}  // namespace
}  // namespace game
