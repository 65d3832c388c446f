#include "engine/ui/PictureDownload.h"

#include <SDL_thread.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/Downloader.h"
#include "engine/render/Texture.h"
#include "engine/ui/PictureDecoder.h"

namespace engine {

void downloadPicture(Downloader& downloader, DownloadRequest request, PictureDone done) {
  request.kind = DownloadKind::Picture;
  // Written on the download thread, read on the main thread after the hand-over.
  auto decoded = std::make_shared<std::optional<Result<Image>>>();
  const std::string url = request.url;
  downloader.fetch(
      std::move(request),
      [decoded, url, done = std::move(done)](Result<Download> download) {
        using R = Result<std::shared_ptr<Texture>>;
        if (!download) return done(R::failure(download.error()));  // reported by the downloader
        if (!*decoded || !**decoded) {
          const std::string why = *decoded ? (*decoded)->error() : "not decoded";
          Log::report(LogLevel::Warning, "the picture " + url + " cannot be shown: " + why);
          return done(R::failure(why));
        }
        done(std::make_shared<Texture>(std::move((*decoded)->value())));
      },
      [decoded](Download& d) {
        *decoded = decodePicture(d.bytes);
        d.bytes = {};  // the pixels are what is kept
        // SDL keeps its error text per thread; the download thread is none of SDL's own, so
        // nothing else would ever free it.
        SDL_TLSCleanup();
      });
}

}  // namespace engine
