// The start-up entry of a Linux session: $XDG_CONFIG_HOME/autostart (or
// ~/.config/autostart), made once, the older form removed when it is made.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "base/Errors.h"
#include "platform/Autostart.h"
#include "platform/Files.h"
#include "support/Fixtures.h"

namespace bobinix::platform {
namespace {

namespace fs = std::filesystem;

// The environment variable as it was, back at the end of the test.
class VariavelTemporaria {
 public:
  VariavelTemporaria(const char* nome, const char* valor) : nome_(nome) {
    // The value is copied because the pointer from getenv may not survive the setenv below. A null
    // `valor` removes the variable.
    if (const char* antes = std::getenv(nome)) antes_ = antes;
    if (valor != nullptr) {
      ::setenv(nome, valor, 1);
    } else {
      ::unsetenv(nome);
    }
  }
  ~VariavelTemporaria() {
    // A variable that was not set is removed again, not left empty.
    if (antes_) {
      ::setenv(nome_, antes_->c_str(), 1);
    } else {
      ::unsetenv(nome_);
    }
  }
  VariavelTemporaria(const VariavelTemporaria&) = delete;
  VariavelTemporaria& operator=(const VariavelTemporaria&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* nome_;
  std::optional<std::string> antes_;
};

std::string Ler(const fs::path& arquivo) {
  return readFile(ansiPath(arquivo));
}

class Autostart : public ::testing::Test {
 protected:
  // The order matters: the two members below use this folder's path, and destruction in reverse
  // restores the variable before the folder object goes.
  test::TempDir configuracao_;
  VariavelTemporaria xdg_{"XDG_CONFIG_HOME", configuracao_.path().c_str()};
  fs::path entrada_ = configuracao_ / "autostart/Bobinix.desktop";
};

TEST_F(Autostart, TheEntryIsWrittenOnceAndThenLeftAsItIs) {
  EXPECT_EQ(startupEntryPath("Bobinix"), entrada_);
  EXPECT_TRUE(createStartupEntry("Bobinix", "/opt/bobinix/bin/bobinix", {"--pasta", "/srv/pdv"}));
  EXPECT_EQ(Ler(entrada_),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Bobinix\n"
            "Comment=Imprime os documentos que o ponto de venda deixa na pasta\n"
            "Exec=\"/opt/bobinix/bin/bobinix\" \"--pasta\" \"/srv/pdv\"\n"
            "Icon=bobinix\n"
            "Terminal=false\n");
  EXPECT_FALSE(fs::exists(entrada_.string() + ".novo"));

  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next call.
  std::ofstream(entrada_) << "do usuario";
  EXPECT_FALSE(createStartupEntry("Bobinix", "/outro/bobinix", {}));
  EXPECT_EQ(Ler(entrada_), "do usuario");
}

TEST_F(Autostart, TheOlderFormIsRemovedOnlyWhenTheEntryIsMade) {
  // Differs from the new entry only in the case of its first letter, so the test needs a
  // case-sensitive file system.
  const fs::path antiga = configuracao_ / "autostart/bobinix.desktop";
  fs::create_directories(antiga.parent_path());
  std::ofstream(antiga) << "[Desktop Entry]\nExec=bobinix\n";
  EXPECT_TRUE(createStartupEntry("Bobinix", "/usr/bin/bobinix", {}));
  EXPECT_FALSE(fs::exists(antiga));

  // The entry now exists, so nothing is made and the older form stays.
  std::ofstream(antiga) << "de novo";
  EXPECT_FALSE(createStartupEntry("Bobinix", "/usr/bin/bobinix", {}));
  EXPECT_TRUE(fs::exists(antiga));
}

TEST_F(Autostart, ArgumentsAreQuotedAsTheExecKeyWantsThem) {
  ASSERT_TRUE(createStartupEntry("Bobinix", "/home/ana/meus programas/bobinix",
                                 {"--pasta", "/home/ana/PDV \"1\" $HOME `x` 100% a\\b"}));
  // Two layers of escaping: quoting puts a backslash before the quote, "$", "`" and the backslash,
  // then the file's string rules double each backslash. A quote thus gets two backslashes before
  // it, and one backslash becomes four; "%" is doubled as a field code mark.
  EXPECT_NE(Ler(entrada_).find("Exec=\"/home/ana/meus programas/bobinix\" \"--pasta\" "
                               "\"/home/ana/PDV \\\\\"1\\\\\" \\\\$HOME \\\\`x\\\\` 100%% "
                               "a\\\\\\\\b\"\n"),
            std::string::npos)
      << Ler(entrada_);
}

TEST_F(Autostart, WithoutAnAbsoluteXdgConfigHomeTheHomeConfigFolderServes) {
  const test::TempDir casa;
  const VariavelTemporaria home("HOME", casa.path().c_str());
  // Unset, empty and relative must all fall back to HOME. The cast gives the list one element
  // type, which a bare nullptr would prevent.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relativa/config"}) {
    const VariavelTemporaria variavel("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(startupEntryPath("Bobinix"), casa / ".config/autostart/Bobinix.desktop");
  }
}

TEST_F(Autostart, AnEntryThatCannotBeWrittenRaisesAndLeavesNothing) {
  // A plain file under the folder's name keeps the folder from being created.
  std::ofstream(configuracao_ / "autostart") << "um arquivo no lugar da pasta";
  EXPECT_THROW(createStartupEntry("Bobinix", "/usr/bin/bobinix", {}), EFileError);

  // With the obstacle gone, the second failure comes from the line break in the argument.
  fs::remove(configuracao_ / "autostart");
  EXPECT_THROW(createStartupEntry("Bobinix", "/usr/bin/bobinix", {"--pasta", "/a\nb"}), EFileError);
  EXPECT_FALSE(fs::exists(entrada_));
}

}  // namespace
}  // namespace bobinix::platform
