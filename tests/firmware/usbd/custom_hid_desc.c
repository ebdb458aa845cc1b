/* custom_hid_desc.c of the project's own usb device stack (tests and test pack). */
#include "custom_hid_desc.h"

/* Builds the constant descriptor tables of the custom HID device and exposes the device descriptor
   through a handler holding one function. */
#define LSB(x) ((uint8_t)((x) & 0xFF))
#define MSB(x) ((uint8_t)(((x) >> 8) & 0xFF))

/* Ids go in low byte first, as USB requires: 0x2E3C becomes 0x3C, 0x2E. */
static const uint8_t device_descriptor[18] =
{
  18, 1, 0x00, 0x02, 0, 0, 0, 64,
  LSB(USBD_CUSHID_VENDOR_ID), MSB(USBD_CUSHID_VENDOR_ID),
  LSB(USBD_CUSHID_PRODUCT_ID), MSB(USBD_CUSHID_PRODUCT_ID),
  0x00, 0x01, 1, 2, 3, 1
};

static const char *const strings[4] =
{
  USBD_CUSHID_DESC_MANUFACTURER_STRING,
  USBD_CUSHID_DESC_PRODUCT_STRING,
  USBD_CUSHID_DESC_CONFIGURATION_STRING,
  USBD_CUSHID_DESC_INTERFACE_STRING
};

/* The report size takes a single uint8_t entry, so it cannot exceed 255 here. */
uint8_t g_custom_hid_usb_desc[9] =
{
  0x09, 0x21, 0x11, 0x01, 0x00, 0x01, 0x22, USBD_CUSHID_SIZ_REPORT_DESC, 0x00
};

/* The entries not listed are zero. The send function tests the first byte, so it must stay
   non-zero. */
uint8_t g_usbd_custom_hid_report[USBD_CUSHID_SIZ_REPORT_DESC] =
{
  0x05, 0x01, 0x09, 0x00
};

static const uint8_t *get_device_descriptor(uint16_t *length)
{
  *length = (uint16_t)(sizeof(device_descriptor) + (strings[0] != 0));
  return device_descriptor;
}

usbd_desc_handler custom_hid_desc_handler =
{
  get_device_descriptor
};
