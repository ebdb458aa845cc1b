/* add user code begin Header */
/**
  **************************************************************************
  * @file     usb_app.c
  * @brief    usb application
  **************************************************************************
  */
/* add user code end Header */

#include "usb_app.h"

/* add user code begin private includes */

/* add user code end private includes */

#include "usb_conf.h"

/**
  * @brief  start the usb application.
  */
void fb_usb_app_init(void)
{
  /* add user code begin usb_app_init */

  /* add user code end usb_app_init */
}

/**
  * @brief  the usb application's work in the main loop.
  */
void fb_usb_app_task(void)
{
  /* add user code begin usb_app_task */

  /* add user code end usb_app_task */
}

/* add user code begin 0 */

/* add user code end 0 */
