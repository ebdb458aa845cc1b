/* cdc_class.c of the project's own usb device stack (tests and test pack). */
#include "cdc_class.h"
#include "cdc_desc.h"

/* Keeps the line settings and receive buffer of a virtual COM port, which the two usb_vcp
   functions work on; the class callbacks leave both untouched. */
typedef struct { uint32_t bitrate; uint8_t format; uint8_t parity; uint8_t data; } linecoding_type;
typedef struct { uint8_t rx_buf[64]; uint16_t rx_len; uint8_t tx_busy; } cdc_struct_type;

linecoding_type linecoding =
{
  115200, 0, 0, 8
};

cdc_struct_type cdc_struct;

static void class_init(void *udev)
{
  (void)udev;
}

static void class_event(void *udev, uint32_t event)
{
  (void)udev;
  (void)event;
}

usbd_class_handler cdc_class_handler =
{
  class_init,
  class_event
};

/* Copies the pending bytes and returns their count; recv_data must have room for rx_len bytes, up
   to 64. */
uint16_t usb_vcp_get_rxdata(void *udev, uint8_t *recv_data)
{
  uint16_t i;
  (void)udev;
  for (i = 0; i < cdc_struct.rx_len; i++)
    recv_data[i] = cdc_struct.rx_buf[i];
  /* Marks the data as consumed: after a read of 5 bytes, the next call returns 0 unless more
     arrived. */
  cdc_struct.rx_len = 0;
  return i;
}

error_status usb_vcp_send_data(void *udev, uint8_t *send_data, uint16_t len)
{
  (void)udev;
  (void)send_data;
  (void)len;
  /* A bitrate of 0 or a busy transmitter gives ERROR. */
  return linecoding.bitrate != 0 && !cdc_struct.tx_busy ? SUCCESS : ERROR;
}
