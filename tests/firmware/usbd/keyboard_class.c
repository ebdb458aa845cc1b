/* keyboard_class.c of the project's own usb device stack (tests and test pack). */
#include "keyboard_class.h"
#include "keyboard_desc.h"

/* Holds one 8-byte keyboard report that the character function updates and passes to the send
   function, which checks lengths and descriptors. */
typedef struct { uint8_t report[8]; uint8_t idle; uint8_t protocol; } keyboard_type;

keyboard_type keyboard_struct;

static void class_init(void *udev)
{
  (void)udev;
}

static void class_event(void *udev, uint32_t event)
{
  (void)udev;
  (void)event;
}

usbd_class_handler keyboard_class_handler =
{
  class_init,
  class_event
};

usb_sts_type usb_keyboard_class_send_report(void *udev, uint8_t *report, uint16_t len)
{
  (void)udev;
  (void)report;
  /* Needs a length of at most 8 and a non-zero first byte in both descriptor tables. */
  return len <= sizeof(keyboard_struct.report) && g_keyboard_usb_desc[0] && g_usbd_keyboard_report[0] ? USB_OK : USB_FAIL;
}

void usb_hid_keyboard_send_char(void *udev, uint8_t ascii_code)
{
  /* Just byte 2 changes; the other bytes keep their values, and the code stays in the report until
     the next call. */
  keyboard_struct.report[2] = ascii_code;
  usb_keyboard_class_send_report(udev, keyboard_struct.report, sizeof(keyboard_struct.report));
}
