#pragma once

#include <chrono>

#include "engine/core/Time.h"
