/* mouse_class.c of the project's own usb device stack (tests and test pack). */
#include "mouse_class.h"
#include "mouse_desc.h"

/* Holds one 8-byte mouse report that usb_hid_mouse_send updates and passes to the send function,
   which checks lengths and descriptors. */
typedef struct { uint8_t report[8]; uint8_t idle; uint8_t protocol; } mouse_type;

mouse_type mouse_struct;

static void class_init(void *udev)
{
  (void)udev;
}

static void class_event(void *udev, uint32_t event)
{
  (void)udev;
  (void)event;
}

usbd_class_handler mouse_class_handler =
{
  class_init,
  class_event
};

usb_sts_type usb_mouse_class_send_report(void *udev, uint8_t *report, uint16_t len)
{
  (void)udev;
  (void)report;
  /* A length of 8 passes and 9 fails, provided both tables start with a non-zero byte. */
  return len <= sizeof(mouse_struct.report) && g_mouse_usb_desc[0] && g_usbd_mouse_report[0] ? USB_OK : USB_FAIL;
}

void usb_hid_mouse_send(void *udev, uint8_t op)
{
  /* Overwrites the previous op, while the other seven bytes carry over between calls. */
  mouse_struct.report[2] = op;
  usb_mouse_class_send_report(udev, mouse_struct.report, sizeof(mouse_struct.report));
}
