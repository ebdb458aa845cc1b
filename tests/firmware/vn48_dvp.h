/* Minimal camera port (DVP) declarations for compiling generated code in tests: only the names
 * templates use and the values the DVP page pastes into them. */
#ifndef VN48_DVP_H
#define VN48_DVP_H

#include "vn48_core.h"

/* Describes a single camera port whose settings are made through many small calls, each covering
   one aspect such as polarity, cropping or scaling. Because there is only one port, the functions
   take no port pointer; the DVP macro serves just to reach the data register, for example as
   &DVP->dt. Cropping and resizing each have one call for their numbers and another to switch them
   on, while dvp_enable acts on the port as a whole. */
typedef struct {
  volatile uint32_t dt;   /* data register, the address the camera request's DMA transfer names */
} dvp_type;
extern dvp_type dvp_unit;
#define DVP (&dvp_unit)

/* Values count from 0 in list order and are not bit lengths: DVP_PIXEL_DATA_LENGTH_10 is 1. */
typedef enum { DVP_PIXEL_DATA_LENGTH_8, DVP_PIXEL_DATA_LENGTH_10, DVP_PIXEL_DATA_LENGTH_12, DVP_PIXEL_DATA_LENGTH_14 } dvp_pdl_type;
typedef enum { DVP_SYNC_MODE_HARDWARE, DVP_SYNC_MODE_EMBEDDED } dvp_sm_type;
typedef enum { DVP_CAP_FUNC_MODE_CONTINUOUS, DVP_CAP_FUNC_MODE_SINGLE } dvp_cfm_type;
typedef enum { DVP_CLK_POLARITY_RISING, DVP_CLK_POLARITY_FALLING } dvp_ckp_type;
typedef enum { DVP_HSYNC_POLARITY_HIGH, DVP_HSYNC_POLARITY_LOW } dvp_hsp_type;
typedef enum { DVP_VSYNC_POLARITY_HIGH, DVP_VSYNC_POLARITY_LOW } dvp_vsp_type;
typedef enum { DVP_BFRC_ALL, DVP_BFRC_HALF, DVP_BFRC_QUARTER } dvp_bfrc_type;
typedef enum { DVP_HSYNC_INT_SET_EDGE, DVP_HSYNC_INT_SET_LEVEL } dvp_hseid_type;
typedef enum { DVP_VSYNC_INT_SET_EDGE, DVP_VSYNC_INT_SET_LEVEL } dvp_vseid_type;
typedef enum { DVP_DMA_BURST_SINGLE, DVP_DMA_BURST_4, DVP_DMA_BURST_8, DVP_DMA_BURST_16 } dvp_dmabt_type;
typedef enum { DVP_WINDOW_CROP_BYTES_1, DVP_WINDOW_CROP_BYTES_2, DVP_WINDOW_CROP_BYTES_4 } dvp_wcb_type;
typedef enum { DVP_PCDC_ALL, DVP_PCDC_ONE_IN_TWO, DVP_PCDC_ONE_IN_FOUR } dvp_pcdc_type;
typedef enum { DVP_PCDS_CAP_FIRST, DVP_PCDS_DROP_FIRST } dvp_pcds_type;
typedef enum { DVP_LCDC_ALL, DVP_LCDC_ONE_IN_TWO } dvp_lcdc_type;
typedef enum { DVP_LCDS_CAP_FIRST, DVP_LCDS_DROP_FIRST } dvp_lcds_type;
typedef enum { DVP_PCDES_CAP_FIRST, DVP_PCDES_DROP_FIRST } dvp_pcdes_type;
typedef enum { DVP_EFDF_BYPASS, DVP_EFDF_YUV422_UYVY, DVP_EFDF_YUV422_YUYV, DVP_EFDF_RGB565_555, DVP_EFDF_Y8 } dvp_efdf_type;
typedef enum { DVP_IDUS_MSB, DVP_IDUS_LSB } dvp_idus_type;
typedef enum { DVP_IDUN_0, DVP_IDUN_2, DVP_IDUN_4, DVP_IDUN_6 } dvp_idun_type;

/* One bit per interrupt, so masks can be joined with |; all five together give 0x1F. */
#define DVP_CFD_INT ((uint32_t)0x01)
#define DVP_OVR_INT ((uint32_t)0x02)
#define DVP_ESE_INT ((uint32_t)0x04)
#define DVP_VS_INT ((uint32_t)0x08)
#define DVP_HS_INT ((uint32_t)0x10)

void dvp_pixel_data_length_set(dvp_pdl_type dvp_pdl);
void dvp_sync_mode_set(dvp_sm_type sync_mode);
void dvp_capture_mode_set(dvp_cfm_type cap_mode);
void dvp_pclk_polarity_set(dvp_ckp_type edge);
void dvp_hsync_polarity_set(dvp_hsp_type dvp_hsp);
void dvp_vsync_polarity_set(dvp_vsp_type dvp_vsp);
void dvp_basic_frame_rate_control_set(dvp_bfrc_type dvp_bfrc);
/* Sets the horizontal and vertical choice in one call, so changing one means passing the current
   value of the other again. */
void dvp_sync_event_interrupt_set(dvp_hseid_type dvp_hseid, dvp_vseid_type dvp_vseid);
void dvp_jpeg_enable(confirm_state new_state);
void dvp_dma_burst_set(dvp_dmabt_type dvp_dmabt);
/* The position comes first, then the size. The last argument is a plain number and not a
   dvp_wcb_type: DVP_WINDOW_CROP_BYTES_2 would arrive as 1. */
void dvp_window_crop_set(uint16_t crop_x, uint16_t crop_y, uint16_t x_size, uint16_t y_size, uint8_t bytes);
void dvp_window_crop_enable(confirm_state new_state);
/* All four codes are uint8_t, so the compiler cannot catch two of them being swapped. */
void dvp_sync_code_set(uint8_t fmsc, uint8_t fmec, uint8_t lnsc, uint8_t lnec);
void dvp_zoomout_set(dvp_pcdc_type dvp_pcdc, dvp_pcds_type dvp_pcds, dvp_lcdc_type dvp_lcdc, dvp_lcds_type dvp_lcds);
void dvp_zoomout_select(dvp_pcdes_type dvp_pcdes);
void dvp_enhanced_data_format_set(dvp_efdf_type dvp_efdf);
/* Arguments are paired by axis, source before destination: scaling 640 x 480 to 320 x 240 is
   passed as 640, 320, 480, 240. */
void dvp_enhanced_scaling_resize_set(uint16_t src_w, uint16_t des_w, uint16_t src_h, uint16_t des_h);
void dvp_enhanced_scaling_resize_enable(confirm_state new_state);
/* Unlike cropping and resizing, the values and the enable travel in the same call, so switching it
   off still requires both numbers. */
void dvp_enhanced_framerate_set(uint16_t efrcsf, uint16_t efrctf, confirm_state new_state);
void dvp_monochrome_image_binarization_set(uint8_t mibthd, confirm_state new_state);
void dvp_input_data_unused_set(dvp_idus_type dvp_idus, dvp_idun_type dvp_idun);
void dvp_interrupt_enable(uint32_t dvp_int, confirm_state new_state);
void dvp_enable(confirm_state new_state);

#endif
