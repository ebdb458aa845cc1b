/* add user code begin Header */
/**
  **************************************************************************
  * @file     include_port.c
  * @brief    port file of the kernel
  **************************************************************************
  */
/* add user code end Header */

#include "FreeRTOSConfig.h"

/* add user code begin private includes */

/* add user code end private includes */

/* the port file of the kernel for the toolchain's assembler */

/* add user code begin 0 */

/* add user code end 0 */
