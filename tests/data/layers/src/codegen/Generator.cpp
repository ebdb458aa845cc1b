#include "design/DesignSnapshot.h"
#include "design/Model.h"
#include "qglobal.h"
