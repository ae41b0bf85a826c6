#pragma once

// What a running process holds, from /proc: its memory, its open
// descriptors and the processor time it used.

#include <string>

#include <sys/types.h>

namespace bobinix::test {

struct RecursosProcesso {
  long rssKB = 0;
  long descritores = 0;
  std::string abertos;  // what the descriptors are, for a message
  double cpuSegundos = 0;

  static RecursosProcesso De(pid_t pid);
};

}  // namespace bobinix::test
