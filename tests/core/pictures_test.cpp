// Every sprite name the game's code draws has a picture in the asset table,
// or is listed among the pictures still to come; a listed name leaves the
// list once its picture lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/base/pictures_to_come.hpp"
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
      if (e.path().filename() == "pictures_to_come.hpp") continue;  // the list itself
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

std::set<std::string> to_come() { return {kPicturesToCome.begin(), kPicturesToCome.end()}; }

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

TEST_F(Pictures, EveryNameTheCodeDrawsHasAPictureOrIsStillToCome) {
  std::map<std::string, std::string> names = names_in_code();
  EXPECT_GT(names.size(), 60u) << "the scan finds the game's pictures";
  std::set<std::string> later = to_come();
  for (const auto& [name, file] : names)
    EXPECT_TRUE(in_table(name) || later.count(name)) << name << " (" << file << ") has no entry in data/assets.ini";
}

TEST_F(Pictures, ANameStillToComeHasNoPictureYetAndIsStillDrawn) {
  std::map<std::string, std::string> names = names_in_code();
  for (const std::string& name : to_come()) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(in_table(name)) << "its picture has landed: take it off the list in core/base/pictures_to_come.hpp";
    EXPECT_TRUE(names.count(name)) << "the code no longer draws it: take it off the list";
    EXPECT_TRUE(launch_->w().assets().expected_later(name)) << "the runtime knows it is to come";
  }
  EXPECT_EQ(to_come().size(), kPicturesToCome.size()) << "each name once";
}

}  // namespace
}  // namespace game
