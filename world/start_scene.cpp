/*
 * Lays out the start scene at fixed positions that fit the strips' tile widths and successor
 * windows, after seeding the random stream the scenery draws from.
 */
#include "world/start_scene.hpp"

namespace game {

void create_start_scene(rt::World& w) {
  // Must come first, since the start generators draw their building types from this stream.
  reseed_scenery_rng(w);
  w.create<city_start_generator>(0, 522);
  w.create<city_bg_start_generator>(50, 492);
  w.create<base_propeller>(124, 650);
  w.create<base_5>(192, 520);
  w.create<base_4>(192, 520);
  w.create<base_magnet>(439, 285);
  w.create<base_3>(192, 520);
  w.create<base_2>(192, 520);
  w.create<base_1>(192, 530);
  w.create<base_0>(192, 520);
  for (double x : {0, 1024}) w.create<cloud1>(x, 0);
  // These tiles are mirrored and reach left from x, so the one at 768 covers 0 to 768. dirt2 and
  // dirt4 start one width in for the same reason.
  for (double x : {768, 1536}) w.create<cloud2>(x, 45);
  for (double x : {0, 512, 1024}) w.create<cloud3>(x, 90);
  for (double x : {0, 384, 768, 1152}) w.create<kajkant>(x, 520);
  for (double x : {0, 384, 768, 1152}) w.create<water_1>(x, 540);
  for (double x : {0, 384, 768, 1152}) w.create<water_2>(x, 560);
  for (double x : {0, 384, 768, 1152}) w.create<water_3>(x, 580);
  for (double x : {0, 512, 1024}) w.create<water_4>(x, 600);
  w.create<mist>(0, 0);
  w.create<bg_generator>(0, 0);
  for (double x : {0, 1024}) w.create<dirt1>(x, 1076);
  for (double x : {768, 1536}) w.create<dirt2>(x, 1054);
  for (double x : {0, 512}) w.create<dirt3>(x, 1040);
  for (double x : {256, 512, 768, 1024, 1280}) w.create<dirt4>(x, 1034);
  for (double x : {0, 512, 1024}) w.create<dirt_tile>(x, 1152);
  w.create<backdrop>(0, 0);
}

}  // namespace game
