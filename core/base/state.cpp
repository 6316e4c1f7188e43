/*
 * Gives the game-wide variables their two views by name: lookup of a text with a fallback, and a
 * walk that passes each variable's name and value to a callback. The key list is built on first
 * use and then shared; the walk ends by going through it and fetching each text by the same
 * lookup, so a key without a text still appears in the dump. Names of gadgets, counters,
 * achievements and missions are put together from the tables in the header, so a change to a table
 * changes the dumped names as well.
 */
#include "core/base/state.hpp"

namespace game {

// Returns a reference, not a copy: it points into texts or at the fallback, which is static so
// that it outlives the call. A reference into texts holds until that entry is erased or the map
// goes away. Looking up a missing key adds nothing to the map.
const std::string& State::text(std::string_view key) const {
  static const std::string kMissing = "A";
  // The map is keyed by std::string and its default hash takes no string_view, so each lookup
  // builds a temporary string.
  auto it = texts.find(std::string(key));
  return it == texts.end() ? kMissing : it->second;
}

// The lambda runs once, on the first call, and every later call returns the same vector. The order
// of the pushes is the order in which the dump lists the texts.
const std::vector<std::string>& text_keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"text_score_head", "text_score_this", "text_score_last", "text_score_best",
                                  "text_score_gamecenter", "test_score_new_best", "text_leaderboard",
                                  "text_tutorial_control1_1", "text_tutorial_control1_2", "text_tutorial_control2_1",
                                  "text_tutorial_control3_1", "text_tutorial_control3_2", "text_tutorial_control3_3",
                                  "text_tutorial_workshop1_1", "text_tutorial_workshop1_2", "text_tutorial_workshop1_3",
                                  "text_tutorial_workshop2_1", "text_tutorial_workshop2_2", "text_tutorial_workshop2_3",
                                  "text_credits_head1", "text_credits_head2"};
    // Yields text_credits_body1 to text_credits_body6.
    for (int i = 1; i <= 6; ++i) k.push_back("text_credits_body" + std::to_string(i));
    for (const char* s : {"text_reset_head", "text_reset_body1", "text_reset_body2", "text_exit", "text_exit_body",
                          "text_ok", "text_cancel", "text_mission_completed", "text_mission_failed",
                          "text_mission_continue", "text_mission_return"})
      k.push_back(s);
    // Briefings: the fifty missions (mission 7 as "fishingrod") and the game-completed plate.
    for (const char* stem :
         {"ufohunt", "stockpile", "sharkattack", "fishingrod", "airwaves", "maintenance", "festivity", "mole",
          "engine", "tunneling", "drone", "surveillance", "detonate", "submarine", "catching", "drill", "propeller",
          "secret", "transforming", "final", "aftermath", "lotsofbolts", "robot", "battery", "digger", "dog", "gas",
          "torpedoes", "attackdrills", "sensitivity", "nets", "mines", "descend", "ascend", "airshow", "underground",
          "nemo", "vertical", "showdown", "balloons", "boots", "gasstorage", "fuel", "pigeon", "dolphin", "soilwar",
          "worm", "supply", "newengine", "apples", "reverb"})
      for (const char* end : {"_head", "_body1", "_body2", "_foot"})
        k.push_back(std::string("text_mission_") + stem + end);
    k.push_back("text_reward_successful");
    k.push_back("text_reward_bonus");
    // The rewards have their own stem list because it differs from the briefings': the rod mission
    // is "jigrod" here but "fishingrod" there, and "aftermath" has no reward. That leaves 50 stems
    // with two lines each, 100 keys, against 51 stems with four lines each, 204 keys, above.
    for (const char* stem :
         {"ufohunt", "stockpile", "sharkattack", "jigrod", "airwaves", "maintenance", "festivity", "mole", "engine",
          "tunneling", "catching", "drill", "propeller", "secret", "transforming", "drone", "surveillance", "detonate",
          "submarine", "final", "lotsofbolts", "robot", "battery", "digger", "dog", "gas", "torpedoes",
          "attackdrills", "sensitivity", "nets", "mines", "descend", "ascend", "airshow", "underground", "nemo",
          "vertical", "showdown", "balloons", "boots", "gasstorage", "fuel", "pigeon", "dolphin", "soilwar", "worm",
          "supply", "newengine", "apples", "reverb"})
      for (const char* end : {"1", "2"}) k.push_back(std::string("text_reward_") + stem + end);
    k.push_back("text_reward_final_head");
    for (const char* s : {"text_workshop_head", "text_workshop_foot", "text_scrap", "text_workshop_price",
                          "text_workshop_build", "text_workshop_built"})
      k.push_back(s);
    // Uses the page stem and not the INI key, so the gadget rostgas gets text_workshop_gas_head,
    // text_workshop_gas_body1 and text_workshop_gas_body2.
    for (const GadgetInfo& gi : kGadgetTable)
      for (const char* end : {"_head", "_body1", "_body2"})
        k.push_back("text_workshop_" + std::string(gi.page_stem) + end);
    k.push_back("text_achievement");
    k.push_back("text_achievements");
    // These names repeat the keys of kAchievementTable by hand, so an achievement added there
    // needs its name added here too.
    for (const char* name : {"ufo_hunter", "airborne", "aquatic", "drill_driller", "fisherman", "minesweeper",
                             "scrap_collection", "subterranean", "transformer", "tune_in", "tunnel_fight",
                             "water_treatment"}) {
      k.push_back(std::string("text_achievement_") + name);
      k.push_back(std::string("text_achievement_") + name + "_desc");
    }
    for (const char* s : {"text_paintshop", "text_paintshop_body1", "text_paintshop_body2_all_unlocked"})
      k.push_back(s);
    return k;
  }();
  return keys;
}

// Names built on the spot are temporaries, so the view passed to f is good only during that call;
// a callback that keeps a name must copy it. The values are passed as copies, and f cannot change
// the state through them.
void for_each_global(const State& s, const GlobalFn& f) {
  f("sound_toggle", s.sound_toggle);
  f("music_toggle", s.music_toggle);
  f("visa_tutorial", s.visa_tutorial);
  f("visa_hint_workshop", s.visa_hint_workshop);
  f("first_run", s.first_run);
  f("afford_new_gadget", s.afford_new_gadget);
  f("mission", s.mission);
  f("color_scheme", s.color_scheme);
  f("paintshop_attention", s.paintshop_attention);
  f("displayed_aftermath", s.displayed_aftermath);
  f("score_last", s.score_last);
  f("score_best", s.score_best);
  f("score_current", s.score_current);
  f("scrap_saved", s.scrap_saved);
  // Uses the full variable name from the var column; the key column holds the shorter name used in
  // the save file.
  for (int i = 0; i < kTotals; ++i) f(kTotalTable[static_cast<size_t>(i)].var, s.total[static_cast<size_t>(i)]);
  for (int i = 0; i < kGadgets; ++i) {
    // The first price has no number in its name, so index 0 of skrotmagnet goes out as
    // gadget_skrotmagnet_pris, index 1 as gadget_skrotmagnet_pris2 and index 2 as
    // gadget_skrotmagnet_pris3.
    std::string name = "gadget_" + std::string(kGadgetTable[static_cast<size_t>(i)].key);
    f(name, s.gadget[static_cast<size_t>(i)]);
    f(name + "_pris", s.gadget_pris[static_cast<size_t>(i)][0]);
    f(name + "_pris2", s.gadget_pris[static_cast<size_t>(i)][1]);
    f(name + "_pris3", s.gadget_pris[static_cast<size_t>(i)][2]);
  }
  for (int i = 0; i < kAchievements; ++i) {
    std::string key(kAchievementTable[static_cast<size_t>(i)].key);
    f("achievement_" + key, s.achievement[static_cast<size_t>(i)]);
    f("p_achievement_" + key, s.p_achievement[static_cast<size_t>(i)]);
  }
  // A value can only be a double or a string, so the colour goes out as one string: red, green and
  // blue as bytes, separated by spaces.
  f("c_dyr", std::to_string(rt::colour_byte(s.c_dyr.r)) + " " + std::to_string(rt::colour_byte(s.c_dyr.g)) + " " +
                 std::to_string(rt::colour_byte(s.c_dyr.b)));
  f("music_volume", s.music_volume);
  // The names and mission_numbers both have 51 entries and are paired by index. The numbers come
  // from the state and not from the loop, so they read 0 until they have been set.
  for (size_t i = 0; i < kMissionNames.size(); ++i)
    f("mission_" + std::string(kMissionNames[i]), s.mission_numbers[i]);
  f("hastighet", s.hastighet);
  f("meny_hastighet", s.meny_hastighet);
  f("hastighet2", s.hastighet2);
  f("hastighet3", s.hastighet3);
  f("hastighet4", s.hastighet4);
  f("hastighet5", s.hastighet5);
  f("hastighet6", s.hastighet6);
  f("hastighet7", s.hastighet7);
  f("pause", s.pause);
  f("score", s.score);
  f("score_new_best", s.score_new_best);
  f("mission_current", s.mission_current);
  // Font ids are cast because the callback's value has no type of its own for them.
  f("font_numbers", static_cast<double>(s.font_numbers));
  f("font_text", static_cast<double>(s.font_text));
  f("since_air", s.since_air);
  f("since_water", s.since_water);
  f("since_dirt", s.since_dirt);
  f("prev_music1", s.prev_music1);
  f("prev_music2", s.prev_music2);
  f("language", s.language);
  f("game_setting_ios", s.game_setting_ios);
  f("game_setting_google_play", s.game_setting_google_play);
  f("show_paintshop", s.show_paintshop);
  f("ads", s.ads);
  f("use_gamecenter", s.use_gamecenter);
  f("use_gameservices", s.use_gameservices);
  f("autostart", s.autostart);
  f("new_game", s.new_game);
  // Goes through the key list and not through the map itself: the order is fixed, a missing text
  // shows as "A", and an entry in texts under a key outside the list is not reported.
  for (const std::string& k : text_keys()) f(k, s.text(k));
}

}  // namespace game
