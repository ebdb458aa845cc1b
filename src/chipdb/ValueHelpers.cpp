#include "ValueHelpers.h"
