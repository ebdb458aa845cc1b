/* Driver header of the flash controller as the configuration header includes it; the declarations
 * the generated code uses stand in vn48_crm.h. */
#ifndef VN48_FLASH_H
#define VN48_FLASH_H

#include "vn48_crm.h"

#endif
