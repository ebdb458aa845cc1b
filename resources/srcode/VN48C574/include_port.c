/* add user code begin Header */
/**
  **************************************************************************
  * @file     include_port.c
  * @brief    the kernel's port for the two ARM compilers of the MDK toolchain
  **************************************************************************
  */
/* add user code end Header */

#if defined(__ARMCC_VERSION) && (__ARMCC_VERSION > 6000000)
#include "../../middlewares/freertos/source/portable/GCC/ARM_CM3/port.c"
#elif defined(__ARMCC_VERSION)
#include "../../middlewares/freertos/source/portable/rvds/ARM_CM3/port.c"
#endif
