// The drawing order: one depth per entity type, higher drawn in front. This
// is the one place that decides what is drawn over what, and it lists the
// depths front to back: each line is drawn over every line below it.
// Instances of equal depth are drawn in creation order. The screen layer is
// always drawn over the world.
#pragma once

namespace game::depth {

// Screen-layer notices over the menus.
inline constexpr int achievement_screen = 700;
inline constexpr int logo_screen = 600;

// Menus: a workshop hint over all, the inert button pictures of a hint under
// its veil, warnings over the buttons, buttons over the panels, panels over
// the plate pieces they draw on.
inline constexpr int menu_hint = 540;
inline constexpr int fake_buttons = 535;
inline constexpr int menu_warning = 530;
inline constexpr int menu_button = 520;
inline constexpr int menu_panel = 510;
inline constexpr int menu_plate = 500;
// The first-run tutorial stands under the menus.
inline constexpr int tutorial_object = 490;

// The run's mission goal, drawn on the screen layer beside the run score.
inline constexpr int mission_tracker = 0;

// The mist stands over the scene.
inline constexpr int mist = 400;

// The run's hazards and effects in front of the machine: the score pop-ups
// over all; the sparks, the shots' puffs and the debris over the enemies they
// burst from; a saucer's glow over its belly and its beam under it; the
// shots, nets and ground mines under the enemies they run into; the pickups,
// scrap and balloons under the enemies; the laser gates with the beam's ends
// under the balls and the sparks over both; the drone, the shock and the
// parts over the machine.
inline constexpr int bonus_score = 140;
inline constexpr int sparks = 130;
inline constexpr int electrics = 130;
inline constexpr int bullet_cloud = 127;
inline constexpr int debris = 125;
inline constexpr int saucer_charge = 121;
inline constexpr int enemy = 120;
inline constexpr int laser = 119;
inline constexpr int shot = 115;
inline constexpr int net = 115;
inline constexpr int ground_mine = 115;
inline constexpr int pickup = 110;
inline constexpr int obsticle_spawner = 100;
inline constexpr int view_and_hide = 100;
inline constexpr int laserball_spark = 62;
inline constexpr int laserball = 61;
inline constexpr int laserball_laser = 60;
inline constexpr int gadget_drone = 45;
inline constexpr int electrics_player = 41;
inline constexpr int machine_hit = 40;
inline constexpr int parts = 30;

// The quay in front of the machine's hull.
inline constexpr int base_0 = 21;
inline constexpr int base_1 = 20;

// The machine and the overlays drawn over it.
inline constexpr int machine_propeller = 11;
inline constexpr int machine_animation = 10;
inline constexpr int master = 0;
inline constexpr int player = 0;

// Entities that draw nothing.
inline constexpr int invisible = 0;

// Behind the machine, near to far: the boost's flame (it shows at the tail),
// the tube caps over the tube ends, the tubes and the signs; the rust gas
// over the smoke, and the drill's chips flying behind the machine.
inline constexpr int gadget_boost = -5;
inline constexpr int tube_cap = -59;
inline constexpr int tube = -60;
inline constexpr int arrow_sign = -70;
inline constexpr int erosive_gase = -470;
inline constexpr int steam = -480;
inline constexpr int steam_dying = -480;
inline constexpr int steam_large = -480;
inline constexpr int explosion_player = -480;
inline constexpr int dirt_rock = -490;

// The world behind, near to far: the water, the home base, the quay's edge,
// the mole drill over its tunnel, the holes lying on the ground strips, the ground, the skylines and
// the clouds, the backdrop.
inline constexpr int water_4 = -510;
inline constexpr int base_propeller = -520;
inline constexpr int bubble = -530;
inline constexpr int water_3 = -550;
inline constexpr int water_2 = -555;
inline constexpr int water_1 = -560;
inline constexpr int base_3 = -575;
inline constexpr int base_magnet = -580;
inline constexpr int base_4 = -585;
inline constexpr int base_2 = -590;
inline constexpr int base_5 = -595;
inline constexpr int base_smoke = -600;
inline constexpr int base_smoke_small = -600;
inline constexpr int base_smoke_house = -600;
inline constexpr int kajkant = -610;  // the quay's edge
inline constexpr int gadget_drill = -645;  // over the tunnel it leaves
inline constexpr int dirt_hole = -650;
inline constexpr int dirt_hole_small = -650;
inline constexpr int enemy_drill_hole = -650;
inline constexpr int dirt_tile = -660;
inline constexpr int dirt1 = -670;
inline constexpr int dirt2 = -680;
inline constexpr int dirt3 = -690;
inline constexpr int dirt4 = -700;
inline constexpr int bg_generator = -790;
inline constexpr int city_start_generator = -800;
inline constexpr int city_generator = -800;
inline constexpr int city_smoke = -810;
inline constexpr int cloud3 = -830;
inline constexpr int cloud2 = -840;
inline constexpr int cloud1 = -850;
inline constexpr int city_bg_start_generator = -900;
inline constexpr int city_bg_generator = -900;
inline constexpr int backdrop = -1000;

// The final boss: its wings behind the body, the pipes over it and the
// cracks over both; its debris rain and bubbles behind the machine, the
// scrap and sparks thrown at the machine in front of it.
inline constexpr int boss_wing = -320;
inline constexpr int boss_body = -300;
inline constexpr int boss_pipes = -290;
inline constexpr int boss_crack = -280;
inline constexpr int boss_scrap2 = -260;
inline constexpr int bubble_boss = -250;
inline constexpr int boss_scrap = 125;
inline constexpr int sparks_boss = 130;

}  // namespace game::depth
