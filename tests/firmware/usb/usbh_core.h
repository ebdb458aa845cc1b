/* usbh_core.h of the project's own otg usb stack (tests and test pack). */
#ifndef __USBH_CORE_H
#define __USBH_CORE_H

#include "usb_std.h"
#include "usb_conf.h"

/* Defines the callback tables and the state of the USB host side, where usbh_core_type ties one
   class driver to one set of application callbacks. */
struct _usbh_core_type;

typedef struct
{
  /* The host arrives as void *, so a class must cast it back to the type its caller passed. */
  usb_sts_type (*init_handler)(void *uhost);
  usb_sts_type (*reset_handler)(void *uhost);
  usb_sts_type (*request_handler)(void *uhost);
  usb_sts_type (*process_handler)(void *uhost);
  void *pdata;
} usbh_class_handler_type;

typedef struct
{
  /* These callbacks get no host pointer, so an application must reach its state by other means. */
  usb_sts_type (*user_init)(void);
  usb_sts_type (*user_reset)(void);
  usb_sts_type (*user_attached)(void);
  usb_sts_type (*user_disconnect)(void);
  usb_sts_type (*user_enumeration_done)(void);
  usb_sts_type (*user_application)(void);
} usbh_user_handler_type;

typedef struct _usbh_core_type
{
  usbh_class_handler_type *class_handler;
  usbh_user_handler_type *user_handler;
  uint8_t conn_sts;
} usbh_core_type;

usb_sts_type usbh_loop_handler(usbh_core_type *uhost);

#endif
