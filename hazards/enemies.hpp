// The run's enemies and hazards that the machine and its weapons react to,
// and the debris thrown out of them: the air's saucer with its glow and beam
// and the air mine (hazards/saucer.hpp, hazards/mine.hpp), the water's
// jellyfish with its slime and the shark with its torpedo
// (hazards/jellyfish.hpp, hazards/shark.hpp), the ground's enemy drill with
// its crater and its tunnelling shot (hazards/enemy_drill.hpp,
// hazards/enemy_bullet.hpp), and the debris (hazards/enemy_debris.hpp).
#pragma once

#include "hazards/enemy_bullet.hpp"
#include "hazards/enemy_debris.hpp"
#include "hazards/enemy_drill.hpp"
#include "hazards/enemy_rules.hpp"
#include "hazards/jellyfish.hpp"
#include "hazards/mine.hpp"
#include "hazards/saucer.hpp"
#include "hazards/shark.hpp"
