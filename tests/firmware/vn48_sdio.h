/* Driver header of the SD/SDIO/MMC interface (SDIO) as the configuration header includes it; the declarations
 * the generated code uses stand in vn48_dma.h. */
#ifndef VN48_SDIO_H
#define VN48_SDIO_H

#include "vn48_dma.h"

#endif
