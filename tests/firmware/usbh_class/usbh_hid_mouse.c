/* usbh_hid_mouse.c of the project's own usb host classes (tests and test pack). */
#include "usbh_hid_mouse.h"

/* Turns raw mouse reports into button state and a running position, both kept in globals; decode
   fills hid_mouse and then processes it. */
usb_hid_mouse_type hid_mouse;
uint16_t x_pos = 0, y_pos = 0;

void usbh_hid_mouse_position(uint8_t x, uint8_t y)
{
  x_pos = (uint16_t)(x_pos + x);
  y_pos = (uint16_t)(y_pos + y);
}

void usbh_hid_mouse_button_press(uint8_t button)
{
  hid_mouse.button |= button;
}

void usbh_hid_mouse_button_release(uint8_t button)
{
  /* Clears just the given bits: button 0x05 with 0x01 released leaves 0x04. */
  hid_mouse.button &= (uint8_t)~button;
}

void usbh_hid_mouse_process(usb_hid_mouse_type *mouse)
{
  usbh_hid_mouse_position(mouse->x, mouse->y);
  if (mouse->button)
    usbh_hid_mouse_button_press(mouse->button);
  else
    usbh_hid_mouse_button_release(0x07);
}

void usbh_hid_mouse_decode(uint8_t *mouse_data)
{
  /* Reads three bytes, so mouse_data must hold at least that many. */
  hid_mouse.button = mouse_data[0];
  hid_mouse.x = mouse_data[1];
  hid_mouse.y = mouse_data[2];
  usbh_hid_mouse_process(&hid_mouse);
}
