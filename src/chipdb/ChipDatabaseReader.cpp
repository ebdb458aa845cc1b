#include "ChipDatabaseReader.h"
