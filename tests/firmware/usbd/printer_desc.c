/* printer_desc.c of the project's own usb device stack (tests and test pack). */
#include "printer_desc.h"

/* Builds the printer's device descriptor at compile time and exposes it through a handler holding
   one function. */
#define LSB(x) ((uint8_t)((x) & 0xFF))
#define MSB(x) ((uint8_t)(((x) >> 8) & 0xFF))

/* Ids go in low byte first, as USB requires: product 0x5730 becomes 0x30, 0x57. */
static const uint8_t device_descriptor[18] =
{
  18, 1, 0x00, 0x02, 0, 0, 0, 64,
  LSB(USBD_PRINTER_VENDOR_ID), MSB(USBD_PRINTER_VENDOR_ID),
  LSB(USBD_PRINTER_PRODUCT_ID), MSB(USBD_PRINTER_PRODUCT_ID),
  0x00, 0x01, 1, 2, 3, 1
};

static const char *const strings[4] =
{
  USBD_PRINTER_DESC_MANUFACTURER_STRING,
  USBD_PRINTER_DESC_PRODUCT_STRING,
  USBD_PRINTER_DESC_CONFIGURATION_STRING,
  USBD_PRINTER_DESC_INTERFACE_STRING
};

static const uint8_t *get_device_descriptor(uint16_t *length)
{
  *length = (uint16_t)(sizeof(device_descriptor) + (strings[0] != 0));
  /* Points at static constant data, so it stays valid after the return and must not be written or
     freed. */
  return device_descriptor;
}

usbd_desc_handler printer_desc_handler =
{
  get_device_descriptor
};
