#include "engine/render/PngFile.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {

Result<bool> PngFile::write(const std::string& path, const Image& image) {
  if (image.empty()) return Result<bool>::failure("nothing to write to \"" + path + "\": the picture is empty");
  const std::filesystem::path p(path);
  if (p.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    if (ec) return Result<bool>::failure("cannot make the folder of \"" + path + "\": " + ec.message());
  }
  // Encoded in memory and written here, so that a write that fails (a full disk) is seen:
  // stb's own file writer does not look, and left an empty file that passed as a picture.
  std::vector<unsigned char> png;
  const auto append = [](void* to, void* data, int size) {
    auto* bytes = static_cast<unsigned char*>(data);
    static_cast<std::vector<unsigned char>*>(to)->insert(static_cast<std::vector<unsigned char>*>(to)->end(), bytes,
                                                          bytes + size);
  };
  if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4))
    return Result<bool>::failure("cannot encode \"" + path + "\"");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  int error = f ? 0 : errno;
  if (f) {
    if (std::fwrite(png.data(), 1, png.size(), f) != png.size() || std::fflush(f) != 0) error = errno ? errno : EIO;
    if (std::fclose(f) != 0 && error == 0) error = errno ? errno : EIO;
  }
  if (error == 0) return true;
  // What a failed write left is no picture.
  std::error_code ec;
  if (f && std::filesystem::is_regular_file(p, ec)) std::filesystem::remove(p, ec);
  return Result<bool>::failure("cannot write \"" + path + "\": " + std::strerror(error));
}

}  // namespace engine
