/* usbd_core.h of the project's own usb device stack (tests and test pack). */
#ifndef __USBD_CORE_H
#define __USBD_CORE_H

#include "vn48_firmware.h"
#include "usb_conf.h"

/* Defines the device core's state, which links a register block with one class handler and one
   descriptor handler. */
typedef struct { volatile uint32_t ctrl; volatile uint32_t intsts; } usb_reg_type;
/* The volatile fields force a real access each time; intsts lies 4 bytes in, at 0x40005C04. */
#define USB ((usb_reg_type *)0x40005C00)

/* Member names differ from the OTG stack's, but order and signatures match, so class sources that
   initialise by position compile with either. */
typedef struct { void (*init)(void *udev); void (*event)(void *udev, uint32_t event); } usbd_class_handler;
typedef struct { const uint8_t *(*descriptor)(uint16_t *length); } usbd_desc_handler;

#ifndef USB_STS_TYPE_DEFINED
#define USB_STS_TYPE_DEFINED
/* Shares its guard with usb_std.h, so the order of values must stay the same in both. */
typedef enum { USB_OK, USB_FAIL, USB_WAIT, USB_NOT_SUPPORT, USB_ERROR } usb_sts_type;
#endif

typedef struct {
  usb_reg_type *usb_reg;
  usbd_class_handler *class_handler;
  usbd_desc_handler *desc_handler;
  uint8_t core_id;
} usbd_core_type;

void usbd_core_init(usbd_core_type *udev, usb_reg_type *usb_reg, usbd_class_handler *class_handler,
                    usbd_desc_handler *desc_handler, uint8_t core_id);
void usbd_connect(usbd_core_type *udev);

#endif
