#pragma once
#include "chipdb/Records.h"
#include "widgets/Combo.h"
