#pragma once
// The part of hidapi's interface the library uses, declared here because hidapi is loaded at run
// time (its header is not needed to build). The layout is hidapi's public one.

#include <cstddef>
#include <cwchar>

namespace quiverly::usbio {

struct hid_device;  // opaque to the caller

struct hid_device_info {
  char* path;
  unsigned short vendor_id;
  unsigned short product_id;
  wchar_t* serial_number;
  unsigned short release_number;
  wchar_t* manufacturer_string;
  wchar_t* product_string;
  unsigned short usage_page;
  unsigned short usage;
  int interface_number;
  hid_device_info* next;
  // Later fields exist in newer releases; they are never read here.
};

using HidInitFn = int (*)();
using HidExitFn = int (*)();
using HidEnumerateFn = hid_device_info* (*)(unsigned short vendorId, unsigned short productId);
using HidFreeEnumerationFn = void (*)(hid_device_info* devices);
using HidOpenPathFn = hid_device* (*)(const char* path);
using HidCloseFn = void (*)(hid_device* device);
using HidWriteFn = int (*)(hid_device* device, const unsigned char* data, std::size_t length);
using HidReadTimeoutFn = int (*)(hid_device* device, unsigned char* data, std::size_t length, int milliseconds);
using HidGetReportDescriptorFn = int (*)(hid_device* device, unsigned char* buffer, std::size_t size);

}  // namespace quiverly::usbio
