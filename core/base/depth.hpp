// The drawing order: one depth per entity type, higher drawn in front. This
// is the one place that decides what is drawn over what; instances of equal
// depth are drawn in creation order. The screen layer is always drawn over
// the world.
#pragma once

namespace game::depth {

// The world behind the machine, far to near.
inline constexpr int backdrop = -1000;
inline constexpr int city_bg_start_generator = -900;
inline constexpr int city_bg_generator = -900;
inline constexpr int cloud1 = -850;
inline constexpr int cloud2 = -840;
inline constexpr int cloud3 = -830;
inline constexpr int city_smoke = -810;
inline constexpr int city_start_generator = -800;
inline constexpr int city_generator = -800;
inline constexpr int bg_generator = -790;
inline constexpr int dirt4 = -700;
inline constexpr int dirt3 = -690;
inline constexpr int dirt2 = -680;
inline constexpr int dirt1 = -670;
inline constexpr int dirt_tile = -660;
inline constexpr int kajkant = -610;
inline constexpr int base_smoke = -600;
inline constexpr int base_smoke_small = -600;
inline constexpr int base_smoke_house = -600;
inline constexpr int base_5 = -595;
inline constexpr int base_2 = -590;
inline constexpr int base_4 = -585;
inline constexpr int base_magnet = -580;
inline constexpr int base_3 = -575;
inline constexpr int water_1 = -560;
inline constexpr int water_2 = -555;
inline constexpr int water_3 = -550;
inline constexpr int bubble = -530;
inline constexpr int base_propeller = -520;
inline constexpr int water_4 = -510;
inline constexpr int steam = -480;

// The machine and what is drawn over it.
inline constexpr int master = 0;
inline constexpr int player = 0;
inline constexpr int machine_animation = 10;
inline constexpr int machine_propeller = 11;
inline constexpr int base_1 = 20;  // the quay in front of the machine's hull
inline constexpr int base_0 = 21;

// The run's hazards and effects.
inline constexpr int obsticle_spawner = 100;
inline constexpr int view_and_hide = 100;
inline constexpr int enemy = 120;
inline constexpr int gadget_boost = -5;  // behind the hull, the flame shows at the tail
// Effects: the drill's holes lie on the ground strips and its chips and the
// smoke fly behind the machine; the parts and the shock over it, the sparks
// over the enemies they burst from.
inline constexpr int dirt_hole = -650;
inline constexpr int dirt_hole_small = -650;
inline constexpr int dirt_rock = -490;
inline constexpr int steam_dying = -480;
inline constexpr int steam_large = -480;
inline constexpr int explosion_player = -480;
inline constexpr int parts = 30;
inline constexpr int machine_hit = 40;
inline constexpr int electrics_player = 41;
inline constexpr int sparks = 130;
inline constexpr int electrics = 130;

// The run's mission goal, drawn on the screen layer beside the run score.
inline constexpr int mission_tracker = 0;

// The mist stands over the scene.
inline constexpr int mist = 400;

// Menus: plate pieces under the panels that draw on them, buttons over both.
inline constexpr int menu_plate = 500;
inline constexpr int menu_panel = 510;
inline constexpr int menu_button = 520;
inline constexpr int menu_warning = 530;
inline constexpr int menu_hint = 540;
// The first-run tutorial stands under the menus; the inert button pictures
// of a workshop hint lie under its veil.
inline constexpr int tutorial_object = 490;
inline constexpr int fake_buttons = 535;

// Screen-layer notices over the menus.
inline constexpr int logo_screen = 600;
inline constexpr int achievement_screen = 700;

// Entities that draw nothing.
inline constexpr int invisible = 0;

// The run's barriers, signs and laser gates: signs and tubes behind the
// machine (tube caps over the tube ends), gates in front of it with the
// beam's ends under the balls and the sparks over both.
inline constexpr int arrow_sign = -70;
inline constexpr int tube = -60;
inline constexpr int tube_cap = -59;
inline constexpr int laserball_laser = 60;
inline constexpr int laserball = 61;
inline constexpr int laserball_spark = 62;

}  // namespace game::depth
