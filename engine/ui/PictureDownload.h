#pragma once

#include <functional>
#include <memory>

#include "engine/core/Result.h"
#include "engine/net/Download.h"

namespace engine {

class Downloader;
class Texture;

using PictureDone = std::function<void(Result<std::shared_ptr<Texture>>)>;

// Fetches a picture (no more than the downloader's picture size) and decodes it on the
// download thread. `done` runs on the main thread with the texture, or with the reason
// there is none: the download failed, or its bytes are no picture the decoder takes (each
// reported with its address).
void downloadPicture(Downloader& downloader, DownloadRequest request, PictureDone done);

}  // namespace engine
