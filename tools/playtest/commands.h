// Each command returns whether it succeeded, or throws with the reason why it did not.
#pragma once

#include "playtest/arguments.h"

bool ScriptCommand(Arguments& arguments);
bool ViewCommand(Arguments& arguments);
bool CampaignCommand(Arguments& arguments);
bool MonkeyCommand(Arguments& arguments);
bool BenchCommand(Arguments& arguments);
bool SoakCommand(Arguments& arguments);
