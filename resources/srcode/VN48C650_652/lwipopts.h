/* add user code begin Header */
/**
  **************************************************************************
  * @file     lwipopts.h
  * @brief    lwip options of the generated project
  **************************************************************************
  */
/* add user code end Header */

#ifndef __LWIPOPTS__H__
#define __LWIPOPTS__H__

/* options of lwip 2.1.2, the stack version of the firmware pack */

/* add user code begin 0 */

/* add user code end 0 */

#ifdef __cplusplus
extern "C" {
#endif

/*-----------------------------------------------------------------------------*/
/* Parameters (not defined in opt.h) */
/*-----------------------------------------------------------------------------*/
/*----- WITH_RTOS enabled (Since FREERTOS is set) -----*/
#define WITH_RTOS 1
/*----- CHECKSUM_BY_HARDWARE disabled -----*/
#define CHECKSUM_BY_HARDWARE 0

#define LWIP_PROVIDE_ERRNO

/*-----------------------------------------------------------------------------*/
/* LwIP Stack Parameters (modified compared to initialization value in opt.h) */
/*-----------------------------------------------------------------------------*/
[#lwip_include_redefine]

[/#lwip_include_redefine]
/* add user code begin 1 */

/* add user code end 1 */

#ifdef __cplusplus
}
#endif

#endif /* __LWIPOPTS__H__ */
