#pragma once
#include "clock/Tree.h"
