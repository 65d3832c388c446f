#pragma once

#include <vector>

#include "engine/render/Image.h"

namespace engine {

// The smaller copies of a picture that a texture drawn smaller than it is samples from:
// each level half the size of the one above (rounded down, at least 1 pixel), down to
// 1 x 1, every pixel the mean of the 2 x 2 it covers (an odd last row or column is left
// out). Made on the CPU: the software rasteriser's own way compiles a shader the first
// time, which costs a tenth of a second.
std::vector<Image> makeMipChain(const Image& image);

}  // namespace engine
