// Photos for `rotix-cli scan`: PNG and JPEG files decoded into plain RGB with Debian's libpng
// and libjpeg, without Qt. A JPEG's orientation tag (phones store their photos turned and
// say so) is applied, so the picture stands as it was taken.
#pragma once

#include <stdexcept>
#include <string>

#include "scan/RgbImage.h"

// what() says why, e.g. "not a PNG or JPEG picture".
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws PictureError for a file that cannot be read, is neither PNG nor JPEG, is damaged
// or is too large.
RgbImage ReadPictureFile(const std::string& path);
