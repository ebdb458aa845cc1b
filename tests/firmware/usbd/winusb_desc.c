/* winusb_desc.c of the project's own usb device stack (tests and test pack). */
#include "winusb_desc.h"

/* Builds the WinUSB device descriptor at compile time and exposes it through a handler holding one
   function. */
#define LSB(x) ((uint8_t)((x) & 0xFF))
#define MSB(x) ((uint8_t)(((x) >> 8) & 0xFF))

/* Ids go in low byte first, as USB requires: product 0x5750 becomes 0x50, 0x57. */
static const uint8_t device_descriptor[18] =
{
  18, 1, 0x00, 0x02, 0, 0, 0, 64,
  LSB(USBD_WINUSB_VENDOR_ID), MSB(USBD_WINUSB_VENDOR_ID),
  LSB(USBD_WINUSB_PRODUCT_ID), MSB(USBD_WINUSB_PRODUCT_ID),
  0x00, 0x01, 1, 2, 3, 1
};

static const char *const strings[4] =
{
  USBD_WINUSB_DESC_MANUFACTURER_STRING,
  USBD_WINUSB_DESC_PRODUCT_STRING,
  USBD_WINUSB_DESC_CONFIGURATION_STRING,
  USBD_WINUSB_DESC_INTERFACE_STRING
};

/* All eight bytes are data with no terminating zero, so take the length from sizeof, not strlen. */
const uint8_t winusb_os_string[8] =
{
  'M', 'S', 'F', 'T', '1', '0', '0', 0x20
};

static const uint8_t *get_device_descriptor(uint16_t *length)
{
  *length = (uint16_t)(sizeof(device_descriptor) + (strings[0] != 0));
  (void)winusb_os_string;
  return device_descriptor;
}

usbd_desc_handler winusb_desc_handler =
{
  get_device_descriptor
};
