/* usbd_core.h of the project's own otg usb stack (tests and test pack). */
#ifndef __USBD_CORE_H
#define __USBD_CORE_H

#include "usb_std.h"
#include "usb_conf.h"

/* The device classes serve both device stacks: their handlers have the same form in each. */
typedef struct { void (*init_handler)(void *udev); void (*event_handler)(void *udev, uint32_t event); } usbd_class_handler;
typedef struct { const uint8_t *(*get_device_descriptor)(uint16_t *length); } usbd_desc_handler;

typedef struct
{
  usbd_class_handler *class_handler;
  usbd_desc_handler *desc_handler;
  void *class_data;
  uint8_t speed;
} usbd_core_type;

#endif
