/*
 * Checks how report text is measured, wrapped and fitted, on Qt fonts set up by the shared
 * `ReportTest` fixture. The first two tests pin what the others build on: which installed family
 * serves a requested one, and how points and pixels convert. The later ones take their limits from
 * `textWidth` itself instead of fixed pixel counts, so they test the fitting rules and not one
 * font's widths.
 */
#include "report/TextMetrics.h"

#include <QFontInfo>

#include "base/Ansi.h"
#include "report/ReportTesting.h"

namespace bobinix::report {
namespace {

using Text = test::ReportTest;

TEST_F(Text, TheLayoutsFontsAreServedByInstalledFamilies) {
  const std::pair<const char*, const char*> served[] = {
      {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
      {"Lucida Console", "DejaVu Sans Mono"},
      {"Times New Roman", "Liberation Serif"},
  };
  for (const auto& [family, expected] : served)
    EXPECT_EQ(QFontInfo(toQFont(Font(11, Font::Regular, family))).family().toStdString(), expected)
        << family;
  // Liberation Sans is Arial's metric twin: a digit is 1139/2048 em wide
  // (each advance rounded to 1/64 pixel).
  EXPECT_NEAR(textWidth("0123456789", Font(20)), 10 * 20 * 1139.0 / 2048, 10 / 64.0);
}

// A point is 4/3 of a pixel, rounded to the nearest: 8 points give 10.67, so 11 pixels, and 11
// pixels give back 8.25, so 8 points.
TEST_F(Text, PointsAndPixelsRoundAsTheOriginalPlatform) {
  const std::pair<int, int> pointsToPixels[] = {{8, 11}, {7, 9}, {6, 8}, {9, 12}, {12, 16}};
  for (const auto& [points, pixels] : pointsToPixels) {
    EXPECT_EQ(Font::fromPoints(points).height, pixels) << points;
    EXPECT_EQ(Font(pixels).points(), points) << pixels;
  }
  EXPECT_EQ(Font(13).points(), 10);  // 9.75 points
}

TEST_F(Text, WrapBreaksAtBlanksAndInsideWordsLongerThanALine) {
  const Font font(10);
  // The limit is exactly the width of the first expected line, so a line as wide as the limit must
  // still fit.
  const double width = textWidth("AAAA BBBB", font);
  EXPECT_EQ(wrapText("AAAA BBBB CCCC DD", font, width),
            (std::vector<std::string>{"AAAA BBBB", "CCCC DD"}));
  EXPECT_EQ(wrapText("AAAAAAAAAAAAAAAAAA x", font, textWidth("AAAAAAAA", font)),
            (std::vector<std::string>{"AAAAAAAA", "AAAAAAAA", "AA x"}));
  // Line breaks of the text stay, blank lines too.
  EXPECT_EQ(wrapText("um\r\n\r\ndois\ntres", font, width),
            (std::vector<std::string>{"um", "", "dois", "tres"}));
}

TEST_F(Text, FontsShrinkOnePointAtATimeUntilTheTextFits) {
  const std::string text = ansi("CNPJ:61585865000151 IE:111111111111 IM:123123");
  const Font start(15, Font::Bold);  // 11 points
  const Font fitted = shrinkToFit(start, text, textWidth(text, start) * 0.8, 6);
  EXPECT_LT(fitted.points(), start.points());
  EXPECT_LE(textWidth(text, fitted), textWidth(text, start) * 0.8);
  // One point more must overflow, which shows that shrinking stopped at the first size that fits.
  Font oneLarger = fitted;
  oneLarger.setPoints(fitted.points() + 1);
  EXPECT_GT(textWidth(text, oneLarger), textWidth(text, start) * 0.8);
  EXPECT_TRUE(fitted.bold());
  // Never below the minimum, even when the text still does not fit.
  EXPECT_EQ(shrinkToFit(start, text, 10, 6).points(), 6);
}

TEST_F(Text, CharactersNeededToReachAWidth) {
  const Font font(9);
  // The count is the smallest that reaches 286: one character fewer falls short.
  const int count = charsToReach('*', font, 286);
  EXPECT_GE(textWidth(std::string(count, '*'), font), 286);
  EXPECT_LT(textWidth(std::string(count - 1, '*'), font), 286);
  EXPECT_EQ(charsToReach('*', font, 0), 0);
}

}  // namespace
}  // namespace bobinix::report
