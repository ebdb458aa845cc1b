/* add user code begin Header */
/**
  **************************************************************************
  * @file     fb_lwip.c
  * @brief    lwip start-up and polling
  **************************************************************************
  */
/* add user code end Header */

#include "fb_lwip.h"

/* add user code begin private includes */

/* add user code end private includes */

#include "ethernetif.h"
#include "lwipopts.h"

/**
  * @brief  start the stack on the mac.
  */
void fb_lwip_init(void)
{
  ethernetif_low_level_init();
  /* add user code begin lwip_init */

  /* add user code end lwip_init */
}

/**
  * @brief  poll the stack: received frames and timers.
  */
void fb_lwip_process(void)
{
  if(ethernetif_frame_length() != 0)
  {
    /* add user code begin lwip_input */

    /* add user code end lwip_input */
  }
}

/* add user code begin 0 */

/* add user code end 0 */
