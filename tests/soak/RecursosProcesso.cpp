/*
 * Takes one snapshot of a process by reading its status, fd and stat entries under /proc; nothing
 * is kept between calls.
 */
#include "RecursosProcesso.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/Files.h"

namespace bobinix::test {

RecursosProcesso RecursosProcesso::De(pid_t pid) {
  namespace fs = std::filesystem;
  RecursosProcesso recursos;
  const std::string proc = "/proc/" + std::to_string(pid);
  const std::string status = readFile(proc + "/status");
  // Without a VmRSS line the memory stays 0.
  if (const size_t pos = status.find("VmRSS:"); pos != std::string::npos)
    recursos.rssKB = std::atol(status.c_str() + pos + 6);
  for (const auto& fd : fs::directory_iterator(proc + "/fd")) {
    ++recursos.descritores;
    // With an error code, a descriptor closed since the listing adds an empty name instead of
    // throwing.
    std::error_code erro;
    recursos.abertos += " " + fs::read_symlink(fd.path(), erro).string();
  }
  // utime and stime, the 14th and 15th fields; the name in brackets is the 2nd.
  const std::string stat = readFile(proc + "/stat");
  // The name may itself hold spaces or brackets, so the split starts after the last ")", at field
  // 3.
  std::istringstream campos(stat.substr(stat.rfind(')') + 2));
  std::string campo;
  long ticks = 0;
  for (int i = 3; i <= 15 && campos >> campo; ++i)
    if (i >= 14) ticks += std::atol(campo.c_str());
  // At 100 ticks per second, 250 ticks are 2.5 s.
  recursos.cpuSegundos = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return recursos;
}

}  // namespace bobinix::test
