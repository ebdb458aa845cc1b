/* custom_hid_class.c of the project's own usb device stack (tests and test pack). */
#include "custom_hid_class.h"
#include "custom_hid_desc.h"

/* Shows USB class activity on the board's LEDs and checks the size of outgoing HID reports, with
   the last event kept in shared state. */
typedef struct { uint8_t report[64]; uint8_t idle; uint8_t protocol; } custom_hid_type;

custom_hid_type custom_hid_struct;

static void class_init(void *udev)
{
  (void)udev;
  vn48_led_off(LED2);
  vn48_led_off(LED3);
}

static void class_event(void *udev, uint32_t event)
{
  (void)udev;
  if (event == 1)
  {
    vn48_led_on(LED2);
  }
  /* Only the low 8 bits survive: event 0x101 is stored as 1, though it does not match the test
     above. */
  custom_hid_struct.idle = (uint8_t)event;
}

usbd_class_handler custom_hid_class_handler =
{
  class_init,
  class_event
};

usb_sts_type custom_hid_class_send_report(void *udev, uint8_t *report, uint16_t len)
{
  (void)udev;
  (void)report;
  /* Both first bytes are non-zero as initialised, so length decides: 64 passes and 65 fails. */
  return len <= sizeof(custom_hid_struct.report) && g_custom_hid_usb_desc[0] && g_usbd_custom_hid_report[0] ? USB_OK : USB_FAIL;
}
