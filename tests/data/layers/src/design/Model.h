#pragma once
#include "DesignSnapshot.h"
#include "chipdb/Records.h"
#include "pages/Page.h"
