#pragma once

#include "playtest/driver.h"

#include <cstdint>
#include <iosfwd>

/// Follows the lines of a script, as docs/playtest.md lists them. The first that fails is thrown
/// with its number. `seed` is the bot's.
void RunScript(Driver& driver, std::istream& script, std::ostream& output, uint64_t seed);
