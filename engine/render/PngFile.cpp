#include "engine/render/PngFile.h"

#include <stb_image_write.h>

#include <filesystem>
#include <system_error>

namespace engine {

Result<bool> PngFile::write(const std::string& path, const Image& image) {
  if (image.empty()) return Result<bool>::failure("nothing to write to \"" + path + "\": the picture is empty");
  const std::filesystem::path p(path);
  if (p.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    if (ec) return Result<bool>::failure("cannot make the folder of \"" + path + "\": " + ec.message());
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
    return Result<bool>::failure("cannot write \"" + path + "\"");
  return true;
}

}  // namespace engine
