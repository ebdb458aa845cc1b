/* add user code begin Header */
/**
  **************************************************************************
  * @file     ethernetif.c
  * @brief    ethernet interface of the lwip stack
  **************************************************************************
  */
/* add user code end Header */

#include "ethernetif.h"

/* add user code begin private includes */

/* add user code end private includes */

/**
  * @brief  prepare the mac for the stack: the mac itself is set up by fb_emac_init.
  */
error_status ethernetif_low_level_init(void)
{
  /* add user code begin low_level_init */

  /* add user code end low_level_init */
  return SUCCESS;
}

/**
  * @brief  length of the frame waiting in the receive descriptors; 0 when none.
  */
uint16_t ethernetif_frame_length(void)
{
  /* add user code begin frame_length */

  /* add user code end frame_length */
  return 0;
}

/* add user code begin 0 */

/* add user code end 0 */
