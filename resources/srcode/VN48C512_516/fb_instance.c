/* add user code begin Header */
/**
  **************************************************************************
  * @file     fb_instance.c
  * @brief    initialisation of one peripheral group
  * @note     Varnex Technology - All rights reserved
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "fb_instance.h"

/* add user code begin 0 */

/* add user code end 0 */

[#instance function]
//add instance code
[/#instance function]

/* add user code begin 1 */

/* add user code end 1 */
