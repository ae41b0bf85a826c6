#pragma once

// Programs that draw with Qt (bobinix printing a loyalty document,
// bobinix-cli fidelidade), run by the tests: under LeakSanitizer they end
// with fontconfig's process-long memory, which is not ours.

namespace bobinix::test {

// The programs started after this call leave that memory out of their leak
// report, as the report tests' own processes do.
void IgnorarMemoriaDoFontconfigNosProgramas();

}  // namespace bobinix::test
