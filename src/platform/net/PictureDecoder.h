#pragma once

// Turns downloaded bytes into a picture, checking before it decodes: the PNG
// signature, then the size the header claims against the limits, then the
// decoded size against the header. Safe on any thread.

#include <cstdint>
#include <vector>

#include "platform/net/DownloadedPicture.h"

namespace fw {

DownloadedPicture decodeDownloadedPng(const std::vector<std::uint8_t>& bytes,
                                      const DownloadLimits& limits);

}  // namespace fw
