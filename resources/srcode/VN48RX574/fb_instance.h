/* add user code begin Header */
/**
  **************************************************************************
  * @file     fb_instance.h
  * @brief    declarations of one peripheral group
  * @note     Varnex Technology - All rights reserved
  **************************************************************************
  */
/* add user code end Header */

#ifndef __FB_INSTANCE_H
#define __FB_INSTANCE_H

#ifdef __cplusplus
extern "C" {
#endif

/* includes ------------------------------------------------------------------*/
#include "vn48rx574_fb_config.h"

/* add user code begin private includes */

/* add user code end private includes */

/* exported types ------------------------------------------------------------*/
/* add user code begin exported types */

/* add user code end exported types */

/* exported constants --------------------------------------------------------*/
/* add user code begin exported constants */

/* add user code end exported constants */

/* exported macro ------------------------------------------------------------*/
/* add user code begin exported macro */

/* add user code end exported macro */

[#instance function]
//add instance code
[/#instance function]

/* exported functions ------------------------------------------------------- */
/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
