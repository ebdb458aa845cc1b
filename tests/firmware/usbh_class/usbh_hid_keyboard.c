/* usbh_hid_keyboard.c of the project's own usb host classes (tests and test pack). */
#include "usbh_hid_keyboard.h"

static uint8_t last_key;

static uint8_t keycode_to_ascii(uint8_t code)
{
  return (code >= 4 && code <= 29) ? (uint8_t)('a' + code - 4) : 0;
}

void usbh_hid_keyboard_decode(uint8_t *data)
{
  last_key = keycode_to_ascii(data[2]);
}
