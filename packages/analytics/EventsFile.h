#pragma once

#include <fstream>
#include <string>

namespace analytics {

// A file that the service's events are appended to, one line each, opened at the first.
// When it cannot be written (a read-only data folder), that is reported once and the
// events go on to the event log alone.
class EventsFile {
 public:
  void append(const std::string& path, const std::string& line);

 private:
  std::ofstream out_;
  std::string openPath_;
  bool reported_ = false;
};

}  // namespace analytics
