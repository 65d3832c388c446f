#include "engine/core/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string sizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

// Closes the descriptor whatever happens.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string notARegularFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  return kindOf(st.st_mode);
}

Result<std::string> readRegularFile(const std::string& path, std::size_t maxBytes) {
  using R = Result<std::string>;
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come; the kind is
  // checked on the open descriptor, so the file cannot be swapped between check and read.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return R::failure(std::string("cannot be read (") + std::strerror(errno) + ")");
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return R::failure(std::string("cannot be read (") + std::strerror(errno) + ")");
  if (!S_ISREG(st.st_mode)) return R::failure("is " + kindOf(st.st_mode) + ", not a file");
  const auto tooLarge = [&] { return R::failure("is larger than " + sizeText(maxBytes) + ", too large to be read"); };
  if (st.st_size < 0 || std::size_t(st.st_size) > maxBytes) return tooLarge();

  // The size said is only a hint (a file may grow while it is read): stop one byte past the cap.
  std::string text;
  text.resize(std::size_t(st.st_size) + 1);
  std::size_t have = 0;
  for (;;) {
    if (have == text.size()) {
      if (text.size() > maxBytes) return tooLarge();
      text.resize(std::min(maxBytes + 1, text.size() * 2 + 4096));
    }
    const ssize_t n = ::read(fd.get(), text.data() + have, text.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return R::failure(std::string("cannot be read (") + std::strerror(errno) + ")");
    if (n == 0) break;
    have += std::size_t(n);
  }
  if (have > maxBytes) return tooLarge();
  text.resize(have);
  return text;
}

}  // namespace engine
