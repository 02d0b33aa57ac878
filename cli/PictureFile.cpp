#include "cli/PictureFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "platform/TextLines.h"

namespace {

constexpr std::size_t kLargestFile = std::size_t(256) << 20;
constexpr long long kLargestPicture = 100'000'000;  // pixels

void CheckSize(long long width, long long height) {
  if (width <= 0 || height <= 0) throw PictureError("the picture is empty");
  if (width * height > kLargestPicture) throw PictureError("the picture is too large");
}

RgbImage DecodePng(const std::string& data) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
    throw PictureError(std::string("damaged PNG picture (") + image.message + ")");
  }
  try {
    CheckSize(image.width, image.height);
  } catch (...) {
    png_image_free(&image);
    throw;
  }
  image.format = PNG_FORMAT_RGB;  // grey, palette and 16 bits made 8-bit RGB, alpha on black
  RgbImage picture(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
    const std::string message = image.message;
    png_image_free(&image);
    throw PictureError("damaged PNG picture (" + message + ")");
  }
  return picture;
}

// The orientation tag (1..8) of a JPEG's Exif block, 1 when there is none.
int ExifOrientation(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr m = info.marker_list; m != nullptr; m = m->next) {
    if (m->marker != JPEG_APP0 + 1 || m->data_length < 14) continue;
    const unsigned char* d = m->data;
    if (std::memcmp(d, "Exif\0\0", 6) != 0) continue;
    const unsigned char* tiff = d + 6;
    const std::size_t size = m->data_length - 6;
    const bool little = tiff[0] == 'I';
    auto read16 = [&](std::size_t at) -> unsigned {
      if (at + 2 > size) return 0;
      return little ? tiff[at] | tiff[at + 1] << 8 : tiff[at] << 8 | tiff[at + 1];
    };
    auto read32 = [&](std::size_t at) -> std::size_t {
      if (at + 4 > size) return size;
      return little ? std::size_t(read16(at)) | std::size_t(read16(at + 2)) << 16
                    : std::size_t(read16(at)) << 16 | std::size_t(read16(at + 2));
    };
    const std::size_t directory = read32(4);
    const unsigned entries = read16(directory);
    for (unsigned e = 0; e < entries; ++e) {
      const std::size_t entry = directory + 2 + 12 * std::size_t(e);
      if (entry + 12 > size) break;
      if (read16(entry) == 0x0112) {
        const unsigned value = read16(entry + 8);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
      }
    }
  }
  return 1;
}

// The picture as it stands by the orientation tag.
RgbImage Upright(const RgbImage& stored, int orientation) {
  if (orientation == 1) return stored;
  const bool swapsSides = orientation >= 5;
  const int w = swapsSides ? stored.height : stored.width;
  const int h = swapsSides ? stored.width : stored.height;
  RgbImage out(w, h);
  const int sw = stored.width, sh = stored.height;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sx = x, sy = y;
      switch (orientation) {
        case 2: sx = sw - 1 - x; break;
        case 3:
          sx = sw - 1 - x;
          sy = sh - 1 - y;
          break;
        case 4: sy = sh - 1 - y; break;
        case 5:
          sx = y;
          sy = x;
          break;
        case 6:
          sx = y;
          sy = sh - 1 - x;
          break;
        case 7:
          sx = sw - 1 - y;
          sy = sh - 1 - x;
          break;
        case 8:
          sx = sw - 1 - y;
          sy = x;
          break;
      }
      out.Set(x, y, stored.At(sx, sy));
    }
  }
  return out;
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

void IgnoreJpegWarning(j_common_ptr, int) {}

RgbImage DecodeJpeg(const std::string& data) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  errors.manager.emit_message = IgnoreJpegWarning;
  // Nothing with a destructor lives between here and the last libjpeg call.
  RgbImage* volatile picture = nullptr;
  int orientation = 1;
  const char* refusal = nullptr;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    delete picture;
    throw PictureError(std::string("damaged JPEG picture (") + errors.message + ")");
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<unsigned long>(data.size()));
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  orientation = ExifOrientation(info);
  jpeg_start_decompress(&info);
  const long long width = info.output_width, height = info.output_height;
  if (width <= 0 || height <= 0 || width * height > kLargestPicture) {
    refusal =
        width * height > kLargestPicture ? "the picture is too large" : "the picture is empty";
  } else {
    picture = new RgbImage(static_cast<int>(width), static_cast<int>(height));
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = &picture->pixels[std::size_t(info.output_scanline) * width * 3];
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  if (refusal != nullptr) throw PictureError(refusal);
  RgbImage result = Upright(*picture, orientation);
  delete picture;
  return result;
}

}  // namespace

RgbImage ReadPictureFile(const std::string& path) {
  std::string data;
  switch (ReadWholeFile(path, kLargestFile, data)) {
    case ReadFileStatus::Ok: break;
    case ReadFileStatus::CannotOpen: throw PictureError("cannot open the file");
    case ReadFileStatus::TooLarge: throw PictureError("the file is too large");
  }
  if (data.size() >= 8 && std::memcmp(data.data(), "\x89PNG\r\n\x1a\n", 8) == 0)
    return DecodePng(data);
  if (data.size() >= 3 && std::memcmp(data.data(), "\xFF\xD8\xFF", 3) == 0) return DecodeJpeg(data);
  throw PictureError("not a PNG or JPEG picture");
}
