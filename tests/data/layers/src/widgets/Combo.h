#pragma once
#include "chipdb/Records.h"
