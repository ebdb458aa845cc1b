#pragma once
#include "services/Paths.h"
