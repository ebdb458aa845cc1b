/* add user code begin Header */
/**
  **************************************************************************
  * @file     usbh_user.c
  * @brief    user hooks of the usb host classes
  **************************************************************************
  */
/* add user code end Header */

#include "usbh_user.h"

/* add user code begin private includes */

/* add user code end private includes */

static usb_sts_type usbh_user_init(void);
static usb_sts_type usbh_user_reset(void);
static usb_sts_type usbh_user_attached(void);
static usb_sts_type usbh_user_disconnect(void);
static usb_sts_type usbh_user_enumeration_done(void);
static usb_sts_type usbh_user_application(void);

usbh_user_handler_type usbh_user_handle =
{
  usbh_user_init,
  usbh_user_reset,
  usbh_user_attached,
  usbh_user_disconnect,
  usbh_user_enumeration_done,
  usbh_user_application,
};

/**
  * @brief  the host stack starts.
  */
static usb_sts_type usbh_user_init(void)
{
  /* add user code begin user_init */

  /* add user code end user_init */
  return USB_OK;
}

/**
  * @brief  the host port was reset.
  */
static usb_sts_type usbh_user_reset(void)
{
  /* add user code begin user_reset */

  /* add user code end user_reset */
  return USB_OK;
}

/**
  * @brief  a device was attached.
  */
static usb_sts_type usbh_user_attached(void)
{
  /* add user code begin user_attached */

  /* add user code end user_attached */
  return USB_OK;
}

/**
  * @brief  the device went away.
  */
static usb_sts_type usbh_user_disconnect(void)
{
  /* add user code begin user_disconnect */

  /* add user code end user_disconnect */
  return USB_OK;
}

/**
  * @brief  the device is enumerated.
  */
static usb_sts_type usbh_user_enumeration_done(void)
{
  /* add user code begin user_enumeration_done */

  /* add user code end user_enumeration_done */
  return USB_OK;
}

/**
  * @brief  the application's work with the device, called from the host loop.
  */
static usb_sts_type usbh_user_application(void)
{
  /* add user code begin user_application */

  /* add user code end user_application */
  return USB_OK;
}

/* add user code begin 0 */

/* add user code end 0 */
