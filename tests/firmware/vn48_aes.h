/* Minimal AES and TRNG declarations for compiling generated code in tests (C68x). */
#ifndef VN48_AES_H
#define VN48_AES_H

#include "vn48_core.h"

/* Declares the settings structure and calls for an AES unit: a source fills the structure, hands
   it to aes_init, then enables interrupts and the unit. */
typedef enum { AES_OPERATE_MODE_ENCRYPT, AES_OPERATE_MODE_DECRYPT, AES_OPERATE_MODE_KEY_DERIVE } aes_operate_mode_type;
typedef enum {
  AES_CHAINING_MODE_ECB, AES_CHAINING_MODE_CBC, AES_CHAINING_MODE_CTR, AES_CHAINING_MODE_GCM
} aes_chaining_mode_type;
typedef enum { AES_KEY_LENGTH_128, AES_KEY_LENGTH_192, AES_KEY_LENGTH_256 } aes_key_length_type;
typedef enum { AES_SWAP_NONE, AES_SWAP_HALFWORD, AES_SWAP_BYTE, AES_SWAP_BIT } aes_data_swap_type;
typedef struct {
  aes_operate_mode_type operate_mode;
  aes_chaining_mode_type chaining_mode;
  aes_key_length_type key_len;
  aes_data_swap_type data_swap_mode;
  /* Holds an address, not the key itself, so the array must still exist when aes_init is called.
     128, 192 and 256 bits take 4, 6 and 8 words. */
  uint32_t *key;
} aes_init_type;
#define AES_CCF_INT ((uint32_t)0x01)
void aes_default_para_init(aes_init_type *aes_init_struct);
void aes_init(aes_init_type *aes_init_struct);
void aes_interrupt_enable(uint32_t aes_int, confirm_state new_state);
void aes_enable(confirm_state new_state);

#endif
