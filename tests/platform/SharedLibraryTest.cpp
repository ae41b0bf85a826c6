#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "support/ErrorMessage.h"

namespace bobinix::platform {
namespace {

// A library every machine has, with the C library's cos, and a path that
// does not exist.
#ifdef _WIN32
constexpr const char* kBiblioteca = "msvcrt.dll";
constexpr const char* kAusente = "C:\\nao\\existe\\modulo-ausente.dll";
#else
constexpr const char* kBiblioteca = "libm.so.6";
constexpr const char* kAusente = "/nao/existe/modulo-ausente.so";
#endif

TEST(SharedLibrary, FindsAFunctionAndNamesTheFileOfWhatIsMissing) {
  const SharedLibrary biblioteca = SharedLibrary::open(kBiblioteca);
  using Cosseno = double (*)(double);
  EXPECT_EQ(reinterpret_cast<Cosseno>(biblioteca.function("cos"))(0.0), 1.0);

  const std::string semFuncao =
      test::errorMessage<EFileError>([&] { biblioteca.function("funcao_que_nao_existe"); });
  EXPECT_NE(semFuncao.find(kBiblioteca), std::string::npos) << semFuncao;
  EXPECT_NE(semFuncao.find("funcao_que_nao_existe"), std::string::npos) << semFuncao;

  const std::string semArquivo =
      ansiToUtf8(test::errorMessage<EFileError>([] { SharedLibrary::open(kAusente); }));
  EXPECT_NE(semArquivo.find(kAusente), std::string::npos) << semArquivo;
}

}  // namespace
}  // namespace bobinix::platform
