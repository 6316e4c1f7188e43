// The exhaust puff lives with the other effects.
#pragma once

#include "player/effects.hpp"
