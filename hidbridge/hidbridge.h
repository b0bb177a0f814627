#ifndef QUIVERLY_HIDBRIDGE_H
#define QUIVERLY_HIDBRIDGE_H
/* Access to USB-IO port boards (HID devices with two 8-bit ports). The library loads hidapi at the
 * first uio_find; HIDBRIDGE_HIDAPI names another library to load in its place. One caller thread. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define HIDBRIDGE_EXPORT __attribute__((visibility("default")))

/* 0: at least one board opened; 1: hidapi or one of its required functions could not be loaded;
 * 2: no recognised board. */
HIDBRIDGE_EXPORT int32_t uio_find(void);
/* The number of open boards. */
HIDBRIDGE_EXPORT int32_t uio_getdevs(void);
/* Selects the board used by reads and writes when 0 <= index < the number of boards; always 0. */
HIDBRIDGE_EXPORT int32_t uio_seldev(int32_t index);
/* Writes the low byte of value to the port (0 or 1); 0 when written, else 1. */
HIDBRIDGE_EXPORT int32_t uio_out(int32_t port, int32_t value, int32_t flag);
/* Reads the port into *value (0..255). 0: read; 1: the request could not be written; 2: a reply
 * could not be read; 3: no reply carried the request's sequence number. */
HIDBRIDGE_EXPORT int32_t uio_inp(int32_t* value, int32_t port, int32_t flag);
/* Closes every board and unloads hidapi; always 0. */
HIDBRIDGE_EXPORT int32_t uio_free(void);

#ifdef __cplusplus
}
#endif

#endif
