#pragma once
#include "pages/Page.h"
#include "widgets/Combo.h"
