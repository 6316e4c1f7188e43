/*
 * Prepares the shared State in two stages. The game-start handler makes the fonts, loads the saved
 * data and texts and applies the music switch, colours and masks. The begin-step handler then
 * resets the scores, fills the price and mission tables, picks a volume preset and creates the
 * master and the achievement controller before destroying its own instance.
 */
#include "core/game_start.hpp"

#include "core/game.hpp"
#include "core/master.hpp"
#include "core/music_controller.hpp"
#include "core/base/save.hpp"
#include "core/base/skins.hpp"
#include "core/base/volume_presets.hpp"
#include "extras/achievement_controller.hpp"
#include "extras/achievement_screen.hpp"
#include "rt/ini.hpp"

namespace game {

void load_texts(State& s, const std::filesystem::path& data_dir, const std::string& language) {
  rt::IniFile f(data_dir / (language == "sv" ? "swedish.ini" : "english.ini"), rt::IniFile::Quotes::strip);
  // Clearing first drops every text of a previously loaded language. The loop follows text_keys,
  // so a key found only in the file is ignored.
  s.texts.clear();
  for (const std::string& key : text_keys()) s.texts[key] = f.read_string("text", key, "A");
}

void game_start::on_game_start() {
  State& s = g();
  rt::Assets& a = world().assets();
  // A tap is always a plain touch press: the runtime makes no double taps.
  s.font_numbers = a.make_font(a.find_sprite("font_numbers"), 48, false, 3);
  s.font_text = a.make_font(a.find_sprite("font_text"), 63, true, 1);
  load_settings(s);
  load_scores(s);
  load_gadgets(s);
  s.since_air = 0;
  s.since_water = 1;
  s.since_dirt = 1;
  s.prev_music1 = 0;
  s.prev_music2 = 0;
  // The language must be stored before load_texts, which picks its file by it.
  s.language = world().display().language();
  load_texts(s, game_of(world()).data_dir(), s.language);
  load_achievements(s);
  s.p_achievement.fill(0);
  // Build switches: no game services in this build.
  s.game_setting_ios = 0;
  s.game_setting_google_play = 0;
  s.show_paintshop = 1;
  s.ads = 0;
  s.use_gamecenter = 0;
  if (s.game_setting_ios == 1) {
    world().services().log_in();
    s.use_gamecenter = 1;
  }
  s.use_gameservices = 0;
  if (s.game_setting_google_play == 1) {
    world().services().log_in();
    s.use_gameservices = 1;
  }
  s.autostart = 0;
  s.new_game = 1;
  // The music switch holds from the first frame: no song is ever heard at
  // full volume with music off.
  s.music_volume = 0.6;
  apply_music_switch(world());
  apply_color_scheme(world(), s.color_scheme);
  set_machine_masks(world());
}

void game_start::on_begin_step() {
  State& s = g();
  // Runs while the scores still hold their old values; the lines below zero them.
  settle_scores_at_room_start(s);
  s.score = 0;
  s.score_current = 0;
  s.score_new_best = 0;
  for (int i = 0; i < kGadgets; ++i) s.gadget_pris[static_cast<size_t>(i)] = kGadgetTable[static_cast<size_t>(i)].price;
  s.c_dyr = {220, 30, 30};
  s.music_volume = 0.6;
  // Missions count from 1, so index 0 holds 1.
  for (size_t i = 0; i < s.mission_numbers.size(); ++i) s.mission_numbers[i] = static_cast<double>(i + 1);
  // On the first start of a launch this makes the two equal, so master::on_create finds no newly
  // reached mission and builds the main menu. On later starts mission_current keeps its old value,
  // and a higher mission brings up the reward or aftermath screen instead. It must therefore come
  // before the master is created.
  if (s.new_game == 1) s.mission_current = s.mission;
  if (s.sound_toggle == 1) {
    world().create<sound_on_object>(0, 0);
  } else {
    world().create<sound_off_object>(0, 0);
  }
  world().create<master>(192, 520);
  world().create<achievement_controller>(0, 0);
  // The controller has to exist before these two events are sent to it.
  achievement_controller::send(world(), achievement_controller::event::progress_refresh);
  achievement_controller::send(world(), achievement_controller::event::progress_sync);
  world().destroy_all<achievement_screen>();
  destroy();
}

}  // namespace game
