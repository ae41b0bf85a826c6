#pragma once

// The folder where the virtual printer keeps its jobs: trabalho-0001.prn
// (the bytes as received), .png and .txt, numbered after the jobs already
// there so that none is written over.

#include <filesystem>
#include <string>

#include "preview/ReceiptPreview.h"

namespace bobinix::preview {

class JobFolder {
 public:
  // Created when missing; EFileError when it cannot be.
  explicit JobFolder(const std::string& ansiPath);

  // The picture's file name (Windows-1252).
  std::string Save(const std::string& bytes, const ReceiptPreview& preview);

 private:
  std::filesystem::path folder_;
  int next_ = 1;
};

}  // namespace bobinix::preview
