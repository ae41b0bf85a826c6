#include <gtest/gtest.h>

#include "posprinter/device/Device.h"
#include "posprinter/device/PortKind.h"

namespace bobinix {
namespace {

// stored differs from typed where SetPorta changes the case of the name.
struct PortCase {
  const char* typed;
  const char* stored;
  TBxDeviceType kind;
};

// GoogleTest finds this overload through the namespace of PortCase, so it has to stay beside the
// struct; it makes a failure show the typed name.
void PrintTo(const PortCase& port, std::ostream* out) {
  *out << port.typed;
}

class DeduzirTipoPorta : public ::testing::TestWithParam<PortCase> {};

TEST_P(DeduzirTipoPorta, SetPortaStoresTheNameAndItsKind) {
  TBxDevice device;
  device.SetPorta(GetParam().typed);
  EXPECT_EQ(device.Porta(), GetParam().stored);
  // Compares the names of the kinds so a failure is readable; the std::string on one side makes it
  // a comparison of text.
  EXPECT_EQ(deviceTypeName(device.DeviceType()), std::string(deviceTypeName(GetParam().kind)));
}

using enum TBxDeviceType;

INSTANTIATE_TEST_SUITE_P(
    Names, DeduzirTipoPorta,
    ::testing::Values(PortCase{"*", "*", dtRawPrinter},
                      PortCase{"tcp:192.168.0.10:9101", "tcp:192.168.0.10:9101", dtTCP},
                      PortCase{"RAW:EPSON TM-T20", "RAW:EPSON TM-T20", dtRawPrinter},
                      PortCase{"C:\\Temp\\cupom.txt", "C:\\Temp\\cupom.txt", dtFile},
                      PortCase{"cupom.TXT", "cupom.TXT", dtFile},
                      PortCase{"FILE:/tmp/saida.prn", "FILE:/tmp/saida.prn", dtFile},
                      PortCase{"lpt1", "LPT1", dtParallel}, PortCase{"COM3", "COM3", dtSerial},
                      PortCase{"com3", "COM3", dtSerial},
                      PortCase{"\\\\.\\COM10", "\\\\.\\COM10", dtSerial},
                      PortCase{"usb:bematech", "usb:bematech", dtHook},
                      PortCase{"DLL", "DLL", dtHook},
                      PortCase{"pasta\\cupom", "pasta\\cupom", dtFile},
                      PortCase{"BOBINIX_NAO_EXISTE", "BOBINIX_NAO_EXISTE", dtNenhum}));

#ifdef _WIN32
// Windows opens a shared printer as a file; it has no /dev.
INSTANTIATE_TEST_SUITE_P(SystemNames, DeduzirTipoPorta,
                         ::testing::Values(PortCase{"\\\\caixa1\\EPSON", "\\\\caixa1\\EPSON",
                                                    dtFile},
                                           PortCase{"/dev/ttyUSB0", "/dev/ttyUSB0", dtNenhum}));
constexpr const char* kLpt2File = "LPT2";
#else
// Linux: a shared printer is a CUPS queue.
INSTANTIATE_TEST_SUITE_P(
    SystemNames, DeduzirTipoPorta,
    ::testing::Values(PortCase{"/dev/ttyUSB0", "/dev/ttyUSB0", dtSerial},
                      PortCase{"/dev/pts/7", "/dev/pts/7", dtSerial},
                      PortCase{"/var/spool/cupom.prn", "/var/spool/cupom.prn", dtFile},
                      PortCase{"\\\\caixa1\\EPSON", "\\\\caixa1\\EPSON", dtRawPrinter}));
constexpr const char* kLpt2File = "/dev/lp1";
#endif

TEST(GetPrinterFileName, DropsFilePrefixAndMapsParallelPorts) {
  const std::pair<const char*, const char*> cases[] = {
      {"FILE:/tmp/a.prn", "/tmp/a.prn"},
      {"file:/tmp/a.prn", "/tmp/a.prn"},
      {"/tmp/b.txt", "/tmp/b.txt"},
      {"LPT2", kLpt2File},
  };
  for (const auto& [porta, fileName] : cases) {
    TBxDevice device;
    device.SetPorta(porta);
    EXPECT_EQ(device.GetPrinterFileName(), fileName) << porta;
  }
}

}  // namespace
}  // namespace bobinix
