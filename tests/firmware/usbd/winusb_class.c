/* winusb_class.c of the project's own usb device stack (tests and test pack). */
#include "winusb_class.h"
#include "winusb_desc.h"

/* Keeps the receive buffer and transmit flag that the two WinUSB data functions work on; the class
   callbacks leave both untouched. */
typedef struct { uint8_t rx_buf[64]; uint16_t rx_len; uint8_t tx_busy; } winusb_struct_type;

winusb_struct_type winusb_struct;

static void class_init(void *udev)
{
  (void)udev;
}

static void class_event(void *udev, uint32_t event)
{
  (void)udev;
  (void)event;
}

usbd_class_handler winusb_class_handler =
{
  class_init,
  class_event
};

/* Copies rx_len bytes, at most 64, into recv_data, which must have room for them. */
uint16_t usb_winusb_get_rxdata(void *udev, uint8_t *recv_data)
{
  uint16_t i;
  (void)udev;
  for (i = 0; i < winusb_struct.rx_len; i++)
    recv_data[i] = winusb_struct.rx_buf[i];
  /* Empties the buffer, so a second call returns 0 until rx_len is set again. */
  winusb_struct.rx_len = 0;
  return i;
}

error_status usb_winusb_send_data(void *udev, uint8_t *send_data, uint16_t len)
{
  (void)udev;
  (void)send_data;
  (void)len;
  /* Only the busy flag decides the result. */
  return winusb_struct.tx_busy ? ERROR : SUCCESS;
}
