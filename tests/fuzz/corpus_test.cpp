// Replays every saved fuzzing input, the crashers found included, through the
// same entry points the fuzzers call, so each build checks them without clang.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "entries.hpp"

namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  void (*entry)(std::string_view);
};

const Target kTargets[] = {
    {"ini", fuzz::ini},
    {"language", fuzz::language},
    {"asset_table", fuzz::asset_table},
    {"input_script", fuzz::input_script},
};

// The input being replayed, named when a property aborts the test.
char g_input[1024] = "";
void name_the_input(int sig) {
  const char head[] = "fuzz corpus input: ";
  ssize_t w = ::write(2, head, sizeof head - 1);
  w = ::write(2, g_input, std::strlen(g_input));
  w = ::write(2, "\n", 1);
  (void)w;
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

class Corpus : public ::testing::TestWithParam<Target> {};

TEST_P(Corpus, EverySavedInputHoldsItsProperties) {
  fs::path dir = fs::path(SCRAPDIVE_FUZZ_CORPUS) / GetParam().name;
  ASSERT_TRUE(fs::is_directory(dir)) << dir;
  std::vector<fs::path> inputs;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) inputs.push_back(e.path());
  EXPECT_FALSE(inputs.empty());
  ::signal(SIGABRT, name_the_input);
  for (const fs::path& p : inputs) {
    std::snprintf(g_input, sizeof g_input, "%s", p.c_str());
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string data = ss.str();
    GetParam().entry(data);  // aborts, failing the test, when a property breaks
  }
  ::signal(SIGABRT, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& i) { return std::string(i.param.name); });

}  // namespace
